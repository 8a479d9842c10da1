#include "app/SourceDataFollowing.h"

#include <optional>
#include <string>

#include "app/ChartMenu.h"
#include "app/ExplanationWindow.h"
#include "app/Lumivor_U.h"
#include "app/ReadSourceData.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"
#include "platform/Application.h"

namespace {

class ReloadingScope {
 public:
  ReloadingScope() { SourceDataState.Reloading = true; }
  ~ReloadingScope() { SourceDataState.Reloading = false; }
};

// A followed file that has gone, as for a moment while some editors replace it, keeps the
// chart without a box: it is read again when it is back. A dropped one that is not there
// says so.
void ReloadOnce(TForm1& form, TReloadReason reason) {
  const std::optional<TSourceDataFailure> failure = ReloadSourceData();
  form.DrawChart();
  ExplanationFollowsData(form);
  ShowMenuCheckMarks();
  // A failed reading keeps the chart before, and the search that goes on for it.
  if (!failure) SearchShownTable(form);
  if (failure && !(failure->FileMissing && reason == TReloadReason::Changed)) ShowSourceDataFailure(*failure);
}

// A change or a drop that comes while the box of a failed reading is open is read once that
// box has closed, rather than in a second box over the first. Once the program is ending
// nothing is read: FormClose has released the schedule for good.
void Reload(TForm1& form, TReloadReason reason) {
  if (Application->QuitRequested()) return;
  std::optional<TReloadReason>& pending = SourceDataState.Pending;
  if (SourceDataState.Reloading) {
    if (pending != TReloadReason::Dropped) pending = reason;
    return;
  }
  const ReloadingScope scope;
  for (std::optional<TReloadReason> next = reason; next && !Application->QuitRequested(); next = pending) {
    pending.reset();
    ReloadOnce(form, *next);
  }
}

}  // namespace

void OpenSourceData(TForm1& form, const std::string& path) {
  SourceDataState.ChosenFile = path;
  form.FollowFile(path);
  Reload(form, TReloadReason::Dropped);
}

void FollowSourceData(TForm1& form) {
  form.OnFileChanged = [&form](TObject*) { Reload(form, TReloadReason::Changed); };
  form.OnFileDropped = [&form](TObject*, const std::string& path) { OpenSourceData(form, path); };
  form.FollowFile(SourceDataFile());
}
