#pragma once
// A window-system backend that records its message boxes instead of showing them.

#include <string>
#include <vector>

#include "platform/Backend.h"

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned flags;
  bool operator==(const MessageBoxCall& other) const {
    return text == other.text && caption == other.caption && flags == other.flags;
  }
};

class RecordingMessageBoxes : public TBackend {
 public:
  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    shown.push_back({text, caption, flags});
  }
  std::vector<MessageBoxCall> shown;
};
