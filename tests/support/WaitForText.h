#pragma once
// Waiting for a text that another process puts somewhere (a clipboard, a window), by asking
// for it again and again.

#include <chrono>
#include <string>
#include <thread>

// Polls `read` until it gives `expected`, for at most `seconds`; returns what it gave last.
template <class Read>
std::string WaitForText(const Read& read, const std::string& expected, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string text = read();
  while (text != expected && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    text = read();
  }
  return text;
}
