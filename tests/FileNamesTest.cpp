/*
 * Checks that ChangeFileExt replaces only the last dot suffix of the last path component, appends
 * the extension when there is none, and ignores dots in folder names.
 */
#include <gtest/gtest.h>

#include "platform/FileNames.h"

TEST(ChangeFileExt, ReplacesOnlyTheLastComponentsExtension) {
  EXPECT_EQ(ChangeFileExt("/opt/work/flow.exe", ".txt"), "/opt/work/flow.txt");
  EXPECT_EQ(ChangeFileExt("/opt/work/lumivor", ".txt"), "/opt/work/lumivor.txt");
  EXPECT_EQ(ChangeFileExt("/opt/v1.2/lumivor", ".txt"), "/opt/v1.2/lumivor.txt");
  EXPECT_EQ(ChangeFileExt("/opt/flow.tar.gz", ".txt"), "/opt/flow.tar.txt");
  EXPECT_EQ(ChangeFileExt("lumivor", ".txt"), "lumivor.txt");
}
