#include "platform/Application.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Backend.h"

namespace {

std::string RunningProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

TApplication TheApplication;

}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : ExeName(RunningProgramPath()) {}

void TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (backend_ != nullptr) {
    backend_->ShowMessageBox(text, caption, flags);
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}
