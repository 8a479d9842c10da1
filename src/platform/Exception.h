#pragma once
// The base class of the program's own errors; WinMain shows any that reaches it.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), Message(message) {}
  std::string Message;
};
