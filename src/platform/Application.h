#pragma once
// The application object: it creates the forms, runs the message loop until a quit request,
// and shows message boxes and exceptions, all through the window system's backend.

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Exception.h"
#include "platform/Form.h"

class TBackend;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Full path of the running program file, UTF-8, as the start-up code of the window system
  // found it; a test may point it elsewhere.
  std::string ExeName;
  // The program's name for the desktop and the caption of the exception box.
  std::string Title;

  void SetBackend(TBackend* backend) { backend_ = backend; }
  TBackend* Backend() const { return backend_; }

  // Nothing of the program's own runs here; it stands where the start-up hook would.
  void Initialize() {}

  // Allocates the form, stores it in `reference`, then runs its constructor with this
  // object as owner; the reference is already set while the constructor body runs, and is
  // null again if the constructor throws. The first form becomes the main form and gets
  // its window, still hidden.
  template <class Form>
  void CreateForm(Form*& reference) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
      new (storage) Form(this);
    } catch (...) {
      reference = nullptr;
      ::operator delete(storage);
      throw;
    }
    AdoptForm(std::unique_ptr<TForm>(reference));
  }

  TForm* MainForm() const { return mainForm_; }

  // Shows the main form, then handles events until it takes a quit request; the window is
  // shown even when a quit request is already waiting.
  void Run();
  // Posts a quit request and returns at once; nothing is closed by the call itself.
  void Terminate();
  bool QuitRequested() const { return quitRequested_; }

  // A modal box with `text`, `caption` and `flags`; returns when it has been closed.
  // Without a backend the text goes to the standard error stream.
  void MessageBox(const std::string& text, const std::string& caption, unsigned flags);
  // The exception's message under the title, with a full stop added unless the message is
  // empty or already ends in one (or in another sign up to it, such as "!").
  void ShowException(const Exception& exception);

  // Hides and destroys every form; the start-up code calls it after WinMain has returned.
  void DestroyComponents();

 private:
  void AdoptForm(std::unique_ptr<TForm> form);

  TBackend* backend_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool quitRequested_ = false;
};

extern TApplication* const Application;
