/*
 * Implements the application object over an optional backend: it owns every form it creates, and
 * the first form becomes the main form. Run handles events until Terminate sets the quit flag, and
 * without a backend message boxes go to standard error.
 */
#include "platform/Application.h"

#include <cstdio>

#include "platform/Backend.h"
#include "platform/MessageBoxFlags.h"

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* adopted = form.get();
  forms_.push_back(std::move(form));
  // Only the first adopted form becomes the main form and gets a window; later forms are only
  // kept.
  if (mainForm_ != nullptr) return;
  mainForm_ = adopted;
  if (backend_ != nullptr) backend_->CreateWindow(*adopted);
}

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  while (!quitRequested_) backend_->HandleEvents();
  quitRequested_ = false;  // taken off the queue, as the loop's end
}

void TApplication::Terminate() {
  quitRequested_ = true;
  if (backend_ != nullptr) backend_->Wake();
}

void TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (backend_ != nullptr) {
    backend_->ShowMessageBox(text, caption, flags);
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

void TApplication::ShowException(const Exception& exception) {
  std::string text = exception.Message;
  // The last byte is compared with '.': "error" becomes "error.", while "done!" and "(see log)"
  // stay as they are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::DestroyComponents() {
  for (const std::unique_ptr<TForm>& form : forms_) {
    if (backend_ != nullptr && form.get() == mainForm_) backend_->DestroyWindow(*form);
  }
  forms_.clear();
  mainForm_ = nullptr;
}

namespace {
TApplication TheApplication;
}  // namespace

TApplication* const Application = &TheApplication;
