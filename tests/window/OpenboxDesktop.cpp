#include "OpenboxDesktop.h"

#include <stdexcept>

#include "XDisplay.h"

// Without --sm-disable openbox looks for a session manager, which the test has none of.
OpenboxDesktop::OpenboxDesktop(double patience) : manager_({"openbox", "--sm-disable"}) {
  if (!XDisplay().WaitForWindowManager(patience)) throw std::runtime_error("openbox did not start");
}
