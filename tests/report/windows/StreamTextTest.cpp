// What lumivor-report prints, to a console of its own and redirected to a file: the console
// shows the Russian texts whatever its code page, and a file takes the UTF-8 bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "TestFiles.h"
#include "report/StreamText.h"

namespace {

const std::string RussianLines = "Файл с исходными данными не найден\nСлишком много станков\n";

// A console window of the test's own, in the code page of a Russian Windows, and a C stream
// that writes to it.
class ConsoleOfItsOwn : public testing::Test {
 protected:
  void SetUp() override {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SetConsoleOutputCP(866);
    // Read access too: the console's mode and its characters are read back through it.
    console_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console_, INVALID_HANDLE_VALUE);
    stream_ = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(console_), _O_BINARY), "wb");
    ASSERT_NE(stream_, nullptr);
    std::setvbuf(stream_, nullptr, _IOFBF, 4096);
  }
  void TearDown() override {
    if (stream_ != nullptr) std::fclose(stream_);
    FreeConsole();
    AttachConsole(ATTACH_PARENT_PROCESS);
  }

  // The characters of a row of the console, without the blanks that fill it.
  std::wstring Row(SHORT row) const {
    CONSOLE_SCREEN_BUFFER_INFO buffer;
    GetConsoleScreenBufferInfo(console_, &buffer);
    std::wstring text(buffer.dwSize.X, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console_, text.data(), buffer.dwSize.X, COORD{0, row}, &read);
    text.resize(text.find_last_not_of(L' ') + 1);
    return text;
  }

  HANDLE console_ = INVALID_HANDLE_VALUE;
  std::FILE* stream_ = nullptr;
};

// What the stream held before comes first, then the text, line by line.
TEST_F(ConsoleOfItsOwn, ShowsTheTextsCharactersAfterWhatTheStreamHeld) {
  std::fputs("lumivor-report: ", stream_);
  std::string why;
  ASSERT_TRUE(WriteStreamText(stream_, RussianLines, why)) << why;
  EXPECT_EQ(Row(0), L"lumivor-report: Файл с исходными данными не найден");
  EXPECT_EQ(Row(1), L"Слишком много станков");
}

TEST(StreamTextRedirected, AFileTakesTheUtf8BytesWithTheirLineFeeds) {
  ScratchFolder folder;
  const std::string path = folder.Path() + "/report.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("lumivor-report: ", file);
  std::string why;
  EXPECT_TRUE(WriteStreamText(file, RussianLines, why)) << why;
  std::fclose(file);
  EXPECT_EQ(FileContents(path), "lumivor-report: " + RussianLines);
}

}  // namespace
