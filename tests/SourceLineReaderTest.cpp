// The reader's input lines wherever a line feed, carriage return or Ctrl-Z falls: at the
// 78-character limit and at the edge of the block that the reader takes from the file at a
// time, where it carries the line begun over to the next read.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "input/SourceLineReader.h"

namespace {

constexpr std::size_t ReadBlock = SourceLineReader::BufferSize;

// The rules one character at a time: a carriage return is dropped, a Ctrl-Z ends the
// content, and an input line ends after its line feed or its 78th character.
std::vector<std::string> RuleInputLines(const std::string& content) {
  std::vector<std::string> lines(1);
  for (const char c : content) {
    if (c == '\r') continue;
    if (c == '\x1a') break;
    lines.back() += c;
    if (c == '\n' || lines.back().size() == MaxInputLine) lines.emplace_back();
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> ReaderInputLines(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  SourceLineReader reader(file);
  std::vector<std::string> lines;
  reader.ForEachLine([&](const char* line, int length) {
    lines.emplace_back(line, length);
    return true;
  });
  std::fclose(file);
  return lines;
}

struct Boundary {
  const char* name;
  std::string marks;  // put so that its first character is the block's last one
};

class SourceLineReaderAtTheBlockEdge : public testing::TestWithParam<Boundary> {};

TEST_P(SourceLineReaderAtTheBlockEdge, CutsTheLinesAsTheRulesSay) {
  // Lines of every length around the limit, so that every phase of a line meets the edge.
  for (std::size_t lineLength = MaxInputLine - 2; lineLength <= MaxInputLine + 2; ++lineLength) {
    std::string content;
    for (int i = 0; content.size() < ReadBlock - 1; ++i) content += std::string(lineLength, 'a' + i % 26) + "\n";
    content.resize(ReadBlock - 1);
    content += GetParam().marks + "tail 1 2\r\n" + std::string(200, 'z') + "\n";
    SCOPED_TRACE(testing::Message() << "lines of " << lineLength);
    ScratchFolder folder;
    EXPECT_EQ(ReaderInputLines(folder.Write("data.txt", content)), RuleInputLines(content));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, SourceLineReaderAtTheBlockEdge,
    testing::Values(Boundary{"LineFeed", "\n"}, Boundary{"CarriageReturn", "\r"}, Boundary{"CrLf", "\r\n"},
                    Boundary{"RunOfCarriageReturns", "\r\r\r\r"}, Boundary{"CtrlZ", "\x1a"},
                    Boundary{"CarriageReturnThenCtrlZ", "\r\x1a"}, Boundary{"PlainCharacter", "x"}),
    [](const testing::TestParamInfo<Boundary>& info) { return std::string(info.param.name); });

// Files of a few reads' length where line feeds and carriage returns are common, in runs
// and alone, so that lines of every length and carriage returns in every place meet the
// 64-character blocks the line feeds are found in, and the end of each read.
TEST(SourceLineReader, CutsRandomTextAsTheRulesSay) {
  std::mt19937 random(20261215);
  const char alphabet[] = {'a', ' ', '7', '\n', '\n', '\r', '\r', '\0'};
  ScratchFolder folder;
  for (int round = 0; round < 40; ++round) {
    const int lineFeedOdds = 2 << (round % 8);  // from short lines to ones far over the limit
    std::string content(std::uniform_int_distribution<std::size_t>(0, 3 * ReadBlock)(random), 'a');
    for (char& c : content) {
      const bool special = std::uniform_int_distribution<int>(0, lineFeedOdds)(random) == 0;
      c = special ? alphabet[std::uniform_int_distribution<int>(3, 7)(random)]
                  : alphabet[std::uniform_int_distribution<int>(0, 2)(random)];
    }
    if (round % 5 == 4) content.insert(content.size() / 2, "\x1a");
    SCOPED_TRACE(testing::Message() << "round " << round);
    EXPECT_EQ(ReaderInputLines(folder.Write("data.txt", content)), RuleInputLines(content));
  }
}

}  // namespace
