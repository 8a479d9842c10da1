/*
 * Sets and removes the LogPixels value of Wine's desktop settings by running wine reg, so that a
 * test can fix the screen dpi that the programs it starts will read.
 */
#include "WineScreenDpi.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WineRun.h"

namespace {

constexpr const char* DesktopKey = "HKCU\\Control Panel\\Desktop";

void ChangeDesktopKey(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"wine", "reg"});
  // arguments[2] is the reg verb, add or delete, because the two inserted words now come first.
  if (RunCapturing(arguments).status != 0) throw std::runtime_error("wine reg " + arguments[2] + " failed");
}

}  // namespace

WineScreenDpi::WineScreenDpi(int dpi) {
  ChangeDesktopKey({"add", DesktopKey, "/v", "LogPixels", "/t", "REG_DWORD", "/d", std::to_string(dpi), "/f"});
}

WineScreenDpi::~WineScreenDpi() {
  try {
    ChangeDesktopKey({"delete", DesktopKey, "/v", "LogPixels", "/f"});
  } catch (const std::exception& error) {
    // A destructor must not throw, so a failed delete is reported as a test failure instead.
    ADD_FAILURE() << error.what() << ": the tests after this one see a dense screen";
  }
}
