#pragma once
// The pieces every JSON the programs write is made of, so that each is written one way.

#include <cstdint>
#include <string>
#include <vector>

// The text in quotes, with quotes, backslashes and control characters escaped; UTF-8 as it stands.
std::string JsonString(const std::string& text);

std::string JsonNumber(int64_t value);

std::string JsonBoolean(bool value);

// [item,item,…], each item written by `write`.
template <typename Item, typename Write>
std::string JsonArray(const std::vector<Item>& items, Write write) {
  std::string json = "[";
  for (std::size_t index = 0; index < items.size(); ++index) json += (index ? "," : "") + write(items[index]);
  return json + "]";
}
