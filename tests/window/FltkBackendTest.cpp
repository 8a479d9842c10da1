#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "XvfbServer.h"
#include "platform/fltk/FltkBackend.h"

namespace {

// The user's choice of an X input method, as a desktop session sets it.
struct InputMethodCase {
  const char* name;
  std::optional<std::string> xmodifiers;  // nothing: not set
};
void PrintTo(const InputMethodCase& c, std::ostream* out) { *out << c.name; }

const InputMethodCase InputMethodCases[] = {
    {"NotSet", std::nullopt},
    {"Empty", ""},
    {"NoInputMethod", "@im=none"},
    {"AServerNotRunningOnThisDisplay", "@im=ibus"},  // FLTK says "XOpenIM() failed", and rightly
};

std::optional<std::string> XModifiers() {
  const char* value = std::getenv("XMODIFIERS");
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

class FltkBackendEnvironment : public testing::TestWithParam<InputMethodCase> {
 protected:
  static void SetUpTestSuite() {
    setenv("LC_ALL", "C.UTF-8", 1);  // a desktop's UTF-8 locale, in which Xlib has an input method of its own
    server_ = std::make_unique<XvfbServer>();
  }
  static void TearDownTestSuite() { server_.reset(); }

  static inline std::unique_ptr<XvfbServer> server_;
};

// The file dialogs and every program started from the window read the same environment:
// opening the display leaves the user's input method to them as the user chose it.
TEST_P(FltkBackendEnvironment, OpeningTheDisplayLeavesTheUsersInputMethodAsItWas) {
  const std::optional<std::string>& chosen = GetParam().xmodifiers;
  if (chosen) {
    setenv("XMODIFIERS", chosen->c_str(), 1);
  } else {
    unsetenv("XMODIFIERS");
  }
  const FltkBackend backend;
  EXPECT_EQ(XModifiers(), chosen);
}

INSTANTIATE_TEST_SUITE_P(UsersInputMethod, FltkBackendEnvironment, testing::ValuesIn(InputMethodCases),
                         [](const testing::TestParamInfo<InputMethodCase>& info) { return info.param.name; });

}  // namespace
