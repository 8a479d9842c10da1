#pragma once
// While the main window is open it follows its data file: each change is read again and the
// chart drawn again at the window's size. A change that fails shows the box of the first
// reading and keeps the last good chart; the program goes on following the file. A file
// dropped on the window becomes the data file, and is read and followed the same way.

class TForm1;

// Binds the form's file events and follows the data file; the constructor calls it before the
// first reading. A change is read only once the form has its window: after a failed first
// reading the program ends without reading the file again.
void FollowSourceData(TForm1& form);
