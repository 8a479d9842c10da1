#include "platform/win32/FileDialogs.h"

#include <commdlg.h>

#include <string>

#include "platform/Exception.h"
#include "platform/FileDialog.h"
#include "platform/win32/WideText.h"

namespace {

// Room for the longest path Windows takes.
constexpr std::size_t PathRoom = 32768;

// The filter as the dialog takes it: name and patterns (";" between them) in turn, each
// ended by a NUL, and one more NUL at the end.
std::wstring FilterText(const TFileDialog& dialog) {
  std::wstring text;
  for (const TFileFilter& filter : dialog.Filters) {
    std::string patterns;
    for (const std::string& pattern : filter.Patterns) patterns += (patterns.empty() ? "" : ";") + pattern;
    text += WideText(filter.Name) + L'\0' + WideText(patterns) + L'\0';
  }
  return text + L'\0';
}

}  // namespace

bool RunFileDialog(HWND owner, TFileDialog& dialog) {
  const bool saving = dialog.Kind == TFileDialogKind::Save;
  const std::wstring filter = FilterText(dialog);
  const std::wstring title = WideText(dialog.Title);
  // The path the dialog starts from: it opens in the folder with the name proposed.
  std::wstring path = WideText(dialog.FileName);
  path.resize(PathRoom, L'\0');

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = filter.c_str();
  request.nFilterIndex = static_cast<DWORD>(dialog.FilterIndex + 1);  // counted from 1
  request.lpstrFile = path.data();
  request.nMaxFile = static_cast<DWORD>(path.size());
  request.lpstrTitle = title.c_str();
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                  (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  if (!(saving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request))) {
    if (const DWORD error = CommDlgExtendedError(); error != 0) {
      throw Exception("The file dialog cannot be shown (error " + std::to_string(error) + ")");
    }
    return false;
  }
  path.resize(path.find(L'\0'));
  dialog.FileName = Utf8Text(path);
  dialog.FilterIndex = static_cast<int>(request.nFilterIndex) - 1;
  return true;
}
