/*
 * Formats an int in decimal through std::to_string.
 */
#include "canvas/IntToStr.h"

std::string IntToStr(int value) { return std::to_string(value); }
