#pragma once
// An environment variable set for as long as the object lives, then as it was before: the
// process's own environment, which getenv reads, on every system.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    Set(value);
  }
  ~ScopedVariable() {
    if (before_) {
      Set(*before_);
    } else {
      Unset();
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

  void Set(const std::string& value) const {
#ifdef _WIN32
    _putenv_s(name_.c_str(), value.c_str());
#else
    setenv(name_.c_str(), value.c_str(), 1);
#endif
  }

 private:
  void Unset() const {
#ifdef _WIN32
    _putenv_s(name_.c_str(), "");  // an empty value removes the variable there
#else
    unsetenv(name_.c_str());
#endif
  }

  std::string name_;
  std::optional<std::string> before_;
};
