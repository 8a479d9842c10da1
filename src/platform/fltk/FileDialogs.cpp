#include "platform/fltk/FileDialogs.h"

#include <FL/Fl_Native_File_Chooser.H>

#include <string>

#include "platform/Exception.h"
#include "platform/FileDialog.h"

namespace {

// FLTK's filter: a line per filter, its name, a tab and its patterns, several in braces.
std::string FilterText(const TFileDialog& dialog) {
  std::string text;
  for (const TFileFilter& filter : dialog.Filters) {
    std::string patterns;
    for (const std::string& pattern : filter.Patterns) patterns += (patterns.empty() ? "" : ",") + pattern;
    if (filter.Patterns.size() > 1) patterns = "{" + patterns + "}";
    text += filter.Name + "\t" + patterns + "\n";
  }
  return text;
}

}  // namespace

bool RunFileDialog(TFileDialog& dialog) {
  const bool saving = dialog.Kind == TFileDialogKind::Save;
  Fl_Native_File_Chooser chooser(saving ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE
                                        : Fl_Native_File_Chooser::BROWSE_FILE);
  chooser.title(dialog.Title.c_str());
  const std::string filter = FilterText(dialog);
  chooser.filter(filter.c_str());
  const std::size_t slash = dialog.FileName.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : dialog.FileName.substr(0, slash + 1);
  chooser.directory(folder.c_str());
  if (saving) {
    // The whole path: FLTK's own chooser takes a bare name as one in the current folder.
    chooser.preset_file(dialog.FileName.c_str());
    chooser.options(Fl_Native_File_Chooser::SAVEAS_CONFIRM | Fl_Native_File_Chooser::NEW_FOLDER);
  }
  switch (chooser.show()) {
    case 0:
      dialog.FileName = chooser.filename();
      dialog.FilterIndex = chooser.filter_value();
      return true;
    case 1:
      return false;
    default:
      throw Exception(std::string("The file dialog cannot be shown: ") + chooser.errmsg());
  }
}
