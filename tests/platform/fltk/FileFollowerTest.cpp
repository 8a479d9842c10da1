#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "platform/fltk/FileFollower.h"

namespace {

const std::string TwoParts = "3 5\n6 2\n";
const std::string ThreeParts = "4 1 7\n2 8 3\n";

// A data file reached through a symbolic link in another folder, followed as the window
// follows it, with a third folder for other files to link to.
class LinkedFile {
 public:
  LinkedFile() : target_(targets_.Write("times.txt", TwoParts)), link_(links_.Path() + "/lumivor.txt") {
    std::filesystem::create_symlink(target_, link_);
    follower_.Follow(link_);
  }

  // The reports of a change that come while FLTK's loop runs for this long.
  int ReportsWithin(double seconds) {
    reports_ = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
      Fl::wait(std::chrono::duration<double>(end - now).count());
    }
    return reports_;
  }

  // Points the link at `target` as `ln -sf` does: a new link renamed over the old one.
  void Relink(const std::string& target) const {
    std::filesystem::create_symlink(target, link_ + ".new");
    std::filesystem::rename(link_ + ".new", link_);
  }

  ScratchFolder links_, targets_, others_;
  const std::string target_, link_;

 private:
  int reports_ = 0;
  FileFollower follower_{[this] { ++reports_; }};
};

// Long enough for a change under way to settle, which a report may wait for.
constexpr double Settling = 0.6;

struct Change {
  const char* name;
  std::function<void(LinkedFile&)> make;
  int reports;
};

TEST(FileFollower, ReportsEachChangeOfALinkedFileOrOfTheLinkOnceAndNoChangeOfAnotherFile) {
  const Change changes[] = {
      {"saved in place through the link", [](LinkedFile& file) { file.links_.Write("lumivor.txt", ThreeParts); }, 1},
      {"saved beside its target by a rename",
       [](LinkedFile& file) {
         std::filesystem::rename(file.targets_.Write("times.txt.new", ThreeParts), file.target_);
       },
       1},
      {"another file beside the target saved", [](LinkedFile& file) { file.targets_.Write("other.txt", ThreeParts); },
       0},
      {"the link pointed at another file", [](LinkedFile& file) { file.Relink(file.others_.Write("b.txt", TwoParts)); },
       1},
      {"the link removed and made anew",
       [](LinkedFile& file) {
         std::filesystem::remove(file.link_);
         std::filesystem::create_symlink(file.others_.Write("b.txt", TwoParts), file.link_);
       },
       1},
  };
  for (const Change& change : changes) {
    LinkedFile file;
    change.make(file);
    EXPECT_EQ(file.ReportsWithin(Settling), change.reports) << change.name;
  }
}

TEST(FileFollower, AfterTheLinkChangesFollowsTheFileItNowLeadsTo) {
  LinkedFile file;
  const std::string other = file.others_.Write("b.txt", TwoParts);
  file.Relink(other);
  ASSERT_EQ(file.ReportsWithin(Settling), 1);
  file.others_.Write("b.txt", ThreeParts);
  EXPECT_EQ(file.ReportsWithin(Settling), 1) << "the file the link now leads to";
  file.targets_.Write("times.txt", ThreeParts);
  EXPECT_EQ(file.ReportsWithin(Settling), 0) << "the file it led to before";
}

}  // namespace
