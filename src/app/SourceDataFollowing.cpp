#include "app/SourceDataFollowing.h"

#include <cstring>

#include "app/Lumivor_U.h"
#include "app/ReadSourceData.h"
#include "input/SourceMessages.h"
#include "platform/Application.h"

namespace {

bool Reloading = false;
bool ChangedMeanwhile = false;

class ReloadingScope {
 public:
  ReloadingScope() { Reloading = true; }
  ~ReloadingScope() { Reloading = false; }
};

// A file that has gone, as for a moment while some editors replace it, keeps the chart
// without a box: it is read again when it is back.
void ReloadOnce(TForm1& form) {
  const char* failure = ReloadSourceData();
  form.DrawChart();
  if (failure != nullptr && std::strcmp(failure, FileNotFoundMessage) != 0) ShowSourceDataFailure(failure);
}

// A change that comes while the box of a failed reading is open is read once that box has
// closed, rather than in a second box over the first. Once the program is ending nothing is
// read: FormClose has released the schedule for good.
void Reload(TForm1& form) {
  if (Application->QuitRequested()) return;
  if (Reloading) {
    ChangedMeanwhile = true;
    return;
  }
  const ReloadingScope scope;
  do {
    ChangedMeanwhile = false;
    ReloadOnce(form);
  } while (ChangedMeanwhile && !Application->QuitRequested());
}

}  // namespace

void FollowSourceData(TForm1& form) {
  form.OnFileChanged = [&form](TObject*) { Reload(form); };
  form.FollowFile(SourceDataFile());
}
