// The reader's input lines wherever a line feed, carriage return or Ctrl-Z falls: at the
// 78-character limit and at the edge of the block that the reader takes from the file at a
// time, where it hands out lines in place or gathers them.

#include <gtest/gtest.h>

#include <cstdio>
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
  const char* line = nullptr;
  while (const int length = reader.ReadLine(&line)) lines.emplace_back(line, length);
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

}  // namespace
