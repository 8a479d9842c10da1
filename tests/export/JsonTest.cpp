/*
 * Checks the JSON writers: JsonString quotes text, escaping quotes, backslashes and control
 * characters while passing UTF-8 through, and JsonArray joins each item's text, as its callback
 * writes it, between commas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/Json.h"

namespace {

TEST(Json, StringsEscapeQuotesBackslashesAndControlCharactersAndKeepUtf8) {
  EXPECT_EQ(JsonString("plain"), "\"plain\"");
  EXPECT_EQ(JsonString("say \"1.5\" \\ done"), "\"say \\\"1.5\\\" \\\\ done\"");
  EXPECT_EQ(JsonString(std::string("tab\there\nnul", 12) + '\0'), "\"tab\\u0009here\\u000anul\\u0000\"");
  EXPECT_EQ(JsonString("«1.5» — строка"), "\"«1.5» — строка\"");
}

TEST(Json, ArraysWriteEachItemBetweenCommas) {
  const auto number = [](int value) { return JsonNumber(value); };
  EXPECT_EQ(JsonArray(std::vector<int>{}, number), "[]");
  EXPECT_EQ(JsonArray(std::vector<int>{3, -1, 7}, number), "[3,-1,7]");
}

}  // namespace
