/*
 * Writes JSON's scalar pieces: strings quoted and escaped, numbers and booleans as literals.
 */
#include "export/Json.h"

#include <cstdio>

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      json += '\\';
      json += character;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      json += escape;
    } else {
      json += character;
    }
  }
  return json + "\"";
}

std::string JsonNumber(int64_t value) { return std::to_string(value); }

std::string JsonBoolean(bool value) { return value ? "true" : "false"; }
