#pragma once

#include <string>

// Decimal digits, with a leading minus sign for a negative value.
std::string IntToStr(int value);
