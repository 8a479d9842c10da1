#pragma once
// The rules the tables keep after a build, checked without a test framework so that the
// unit tests and the fuzz target hold the same tables to the same rules.

#include <string>

// Empty when the built tables keep every rule, otherwise what the first broken rule is.
std::string FirstTableViolation();
