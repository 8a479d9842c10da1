#pragma once
// What the system's dialog for opening or saving a file is asked, and what it answers.

#include <string>
#include <vector>

enum class TFileDialogKind { Open, Save };

struct TFileFilter {
  std::string Name;                   // UTF-8, such as "Text files"
  std::vector<std::string> Patterns;  // such as "*.txt"; "*" for every file
};

struct TFileDialog {
  TFileDialogKind Kind = TFileDialogKind::Open;
  std::string Title;                 // UTF-8
  std::vector<TFileFilter> Filters;  // in this order; the first is chosen when the dialog opens
  // In: the path the dialog starts from, its folder and its name (a saved file's name is
  // proposed). Out: the path the user has chosen, UTF-8, as typed: no extension is added.
  std::string FileName;
  int FilterIndex = 0;  // out: the filter chosen as the dialog closed
};
