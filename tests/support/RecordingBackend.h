#pragma once
// A window system that shows nothing: it records what the application asks of it, and plays
// back the events a test has queued (size changes, close requests, changes of the followed
// file, drops) when the message loop asks for them.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/Form.h"

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned flags;
  bool operator==(const MessageBoxCall& other) const {
    return text == other.text && caption == other.caption && flags == other.flags;
  }
};

class RecordingBackend : public TBackend {
 public:
  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    shown.push_back({text, caption, flags});
    log.push_back("box " + text);
    deepestBoxes = std::max(deepestBoxes, ++openBoxes);
    // What the box's own loop handles while it is open, once.
    if (duringMessageBox) std::exchange(duringMessageBox, nullptr)();
    --openBoxes;
  }
  void CreateWindow(TForm& form) override { log.push_back("create " + form.Caption); }
  // Like a real window, the first showing brings the first size notification.
  void ShowWindow(TForm& form) override {
    log.push_back("show");
    form.SizeChanged(form.ClientWidth(), form.ClientHeight());
  }
  void Repaint(TForm& form) override {
    const TBitmap* bitmap = form.ClientImage()->Picture();
    log.push_back(bitmap ? "repaint " + std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height())
                         : "repaint without bitmap");
  }
  void DestroyWindow(TForm&) override { log.push_back("destroy"); }
  void FollowFile(TForm&, const std::string& path) override {
    if (beforeFollowing) std::exchange(beforeFollowing, nullptr)();
    followed.push_back(path);
  }

  // Plays back every queued event, as one wake-up of the loop would; with none queued the
  // loop would wait forever, which a test must not do.
  void HandleEvents() override {
    if (events_.empty()) throw std::logic_error("the message loop would wait for an event that never comes");
    std::vector<std::function<void()>> batch;
    batch.swap(events_);
    for (const auto& event : batch) event();
  }
  void Wake() override { log.push_back("wake"); }

  // The form is looked up when the event is played back: the reference may still be null
  // when the event is queued.
  template <class Form>
  void QueueResize(Form*& form, int width, int height) {
    Queue([&form, width, height] { form->SizeChanged(width, height); });
  }
  template <class Form>
  void QueueClose(Form*& form) {
    Queue([&form] { form->Close(); });
  }
  template <class Form>
  void QueueFileChange(Form*& form) {
    Queue([&form] { form->FileChanged(); });
  }
  template <class Form>
  void QueueDrop(Form*& form, const std::string& path) {
    Queue([&form, path] { form->FileDropped(path); });
  }
  void Queue(std::function<void()> event) { events_.push_back(std::move(event)); }

  std::vector<MessageBoxCall> shown;
  std::vector<std::string> log;
  std::vector<std::string> followed;  // every path FollowFile was given, in order
  std::function<void()> duringMessageBox;
  // What happens just before the next following begins, once: a save then is not reported.
  std::function<void()> beforeFollowing;
  int deepestBoxes = 0;  // the most boxes open at once

 private:
  std::vector<std::function<void()>> events_;
  int openBoxes = 0;
};
