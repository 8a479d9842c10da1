/*
 * Saves the chart shown in the window through the save dialog. ProposedChartPath picks the
 * starting name. ChartTarget settles format and extension from what was typed and the filter
 * chosen. WriteChart renders the present run at the window's client size. The dialog comes back
 * whenever adding an extension lands on an existing file, and a failed write ends in a warning box
 * with the writer's error text.
 */
#include "app/ChartSaving.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/ChartMenuState.h"
#include "app/Lumivor_U.h"
#include "app/ReadSourceData.h"
#include "app/SourceDataState.h"
#include "app/WindowChartView.h"
#include "export/ChartFiles.h"
#include "export/Texts.h"
#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/FileDialog.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"

namespace {

// Only the typed path is lowered, so the extension must be given in lower case. The name must be
// longer than the extension: "Chart.PNG" matches ".png", but ".png" alone does not and becomes
// ".png.png".
bool EndsInExtension(const std::string& path, const std::string& extension) {
  return path.size() > extension.size() &&
         std::equal(extension.rbegin(), extension.rend(), path.rbegin(),
                    [](char wanted, char typed) { return wanted == std::tolower(static_cast<unsigned char>(typed)); });
}

bool WriteChart(TForm1& form, const TChartTarget& target, std::string& error) {
  const TClientPixels client = Application->Backend()->ClientPixels(form);
  const TChartView view = WindowChartView(client);
  const TScheduleRun& run = SourceDataState.Run;
  return target.Format == TChartFormat::Png ? WriteChartPng(view, run, target.Path, error)
                                            : WriteChartSvg(view, run, target.Path, error);
}

bool Exists(const std::string& path) {
  // An error while checking counts as not existing, which lets the dialog loop end.
  std::error_code error;
  return std::filesystem::exists(std::filesystem::u8path(path), error);
}

// The data file's name with ".png", in the data file's folder, or where the user may not write
// there (the folder of an installed program) in the user's pictures folder.
std::string ProposedChartPath() {
  const std::string beside = ChangeFileExt(SourceDataFile(), ".png");
  const std::filesystem::path path = std::filesystem::u8path(beside);
  TBackend& backend = *Application->Backend();
  // A data file with no folder part is checked against the current folder.
  if (backend.MayWriteIn(path.has_parent_path() ? path.parent_path().u8string() : ".")) return beside;
  // Only the file name is kept, placed in the pictures folder.
  return (std::filesystem::u8path(backend.PicturesFolder()) / path.filename()).u8string();
}

}  // namespace

TChartTarget ChartTarget(const std::string& typed, int filterIndex) {
  if (EndsInExtension(typed, ".png")) return {TChartFormat::Png, typed};
  if (EndsInExtension(typed, ".svg")) return {TChartFormat::Svg, typed};
  // Any filter index other than 1 means PNG; for example "plan" with index 1 becomes "plan.svg",
  // and with index 0 "plan.png".
  const TChartFormat format = filterIndex == 1 ? TChartFormat::Svg : TChartFormat::Png;
  return {format, typed + (format == TChartFormat::Svg ? ".svg" : ".png")};
}

void SaveChart(TForm1& form) {
  const TLanguage language = ChartMenuState.Language;
  TFileDialog dialog;
  dialog.Kind = TFileDialogKind::Save;
  dialog.Title = Text(TTextId::SaveDialogTitle, language);
  dialog.Filters = {{Text(TTextId::FilterPng, language), {"*.png"}}, {Text(TTextId::FilterSvg, language), {"*.svg"}}};
  dialog.FileName = ProposedChartPath();
  TChartTarget target;
  // Each pass shows the dialog again, and a cancel at any pass saves nothing.
  do {
    if (!Application->Backend()->ExecuteFileDialog(form, dialog)) return;
    target = ChartTarget(dialog.FileName, dialog.FilterIndex);
    // The dialog asked before replacing the name typed, not the one with the extension
    // added: where that is a file already, the dialog comes again with it, and asks.
    if (target.Path == dialog.FileName || !Exists(target.Path)) break;
    dialog.FileName = target.Path;
  } while (true);
  std::string error;
  // The box shows the localised caption line first, then the writer's own error.
  if (!WriteChart(form, target, error)) {
    Application->MessageBox(std::string(Text(TTextId::ChartNotSaved, language)) + "\n" + error, Application->Title,
                            MB_OK | MB_ICONWARNING);
  }
}
