#include <gtest/gtest.h>

#include <string>

#include "platform/FileNames.h"

namespace {

struct Case {
  const char* path;
  const char* expected;
};

// Both systems: only the last component's last dot counts.
const Case CommonCases[] = {
    {"/opt/work/flow.exe", "/opt/work/flow.txt"},
    {"/opt/work/lumivor", "/opt/work/lumivor.txt"},
    {"/opt/v1.2/lumivor", "/opt/v1.2/lumivor.txt"},
    {"/opt/flow.tar.gz", "/opt/flow.tar.txt"},
    {"lumivor", "lumivor.txt"},
    {"/opt/Мой Lumivor.d/программа", "/opt/Мой Lumivor.d/программа.txt"},
};

#ifdef _WIN32
// Windows: a backslash and a drive's colon end a folder name as a slash does.
const Case SystemCases[] = {
    {"C:\\Work\\flow.exe", "C:\\Work\\flow.txt"},
    {"C:\\Users\\Мария\\Мой Lumivor\\lumivor.exe", "C:\\Users\\Мария\\Мой Lumivor\\lumivor.txt"},
    {"C:\\v1.2\\lumivor", "C:\\v1.2\\lumivor.txt"},
    {"C:\\v1.2/lumivor", "C:\\v1.2/lumivor.txt"},
    {"C:/v1.2\\lumivor", "C:/v1.2\\lumivor.txt"},
    {"D:lumivor", "D:lumivor.txt"},
    {"\\\\server\\share.d\\lumivor", "\\\\server\\share.d\\lumivor.txt"},
};
#else
// Elsewhere a backslash and a colon are characters of a name like any other.
const Case SystemCases[] = {
    {"/opt/v1.2\\lumivor", "/opt/v1.txt"},
    {"/opt/a.b:lumivor", "/opt/a.txt"},
    {"/opt/work\\flow.exe", "/opt/work\\flow.txt"},
};
#endif

TEST(ChangeFileExt, ReplacesOnlyTheLastComponentsExtension) {
  for (const Case& test : CommonCases) EXPECT_EQ(ChangeFileExt(test.path, ".txt"), test.expected) << test.path;
}

TEST(ChangeFileExt, FindsTheLastComponentByThisSystemsSeparators) {
  for (const Case& test : SystemCases) EXPECT_EQ(ChangeFileExt(test.path, ".txt"), test.expected) << test.path;
}

}  // namespace
