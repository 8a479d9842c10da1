#pragma once
// While the main window is open it follows its data file: each change is read again and the
// chart drawn again at the window's size. A change that fails shows the box of the first
// reading and keeps the last good chart; the program goes on following the file. A file
// dropped on the window or opened from its menu becomes the data file, and is read and
// followed the same way.

#include <string>

class TForm1;

// Binds the form's file events and follows the data file; the constructor calls it before the
// first reading. A change is read only once the form has its window: after a failed first
// reading the program ends without reading the file again.
void FollowSourceData(TForm1& form);

// Makes the file at `path` the data file, as a drop does: reads it, draws its chart (or shows
// why it fails) and follows it from now on.
void OpenSourceData(TForm1& form, const std::string& path);
