#include "WestonDesktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "XDisplay.h"

namespace {

// weston wants a runtime folder only its user may enter.
std::vector<std::string> WestonCommand(const ScratchFolder& runtime) {
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  return {"weston", "--backend=headless-backend.so", "--xwayland", "--log=" + runtime.Path() + "/weston.log"};
}

// weston picks a free X display and names it in its log: "xserver listening on display :N".
std::string ListenedDisplay(const std::string& log, double seconds) {
  const std::string said = "xserver listening on display ";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::ifstream file(log);
    std::string line;
    while (std::getline(file, line)) {
      const auto at = line.find(said);
      if (at != std::string::npos) return line.substr(at + said.size());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  throw std::runtime_error("weston did not start Xwayland");
}

}  // namespace

WestonDesktop::WestonDesktop(double patience) : compositor_(WestonCommand(runtime_)), patience_(patience) {
  setenv("DISPLAY", ListenedDisplay(runtime_.Path() + "/weston.log", patience).c_str(), 1);
  // The first X client makes weston start Xwayland, whose window manager then says it runs.
  if (!XDisplay().WaitForWindowManager(patience)) throw std::runtime_error("weston's X window manager did not start");
}

// Stopped, not killed, weston stops Xwayland and frees the X display it held.
WestonDesktop::~WestonDesktop() { compositor_.Stop(patience_); }
