#pragma once
// lumivor.exe is a program of the window subsystem: Windows gives it no console, and its
// standard output and error lead nowhere unless whoever started it redirected them.

// Makes standard output and error that lead nowhere write to the console of the program
// that started this one, such as the command prompt, when there is one; redirected ones
// stay as they are. Both then take the same bytes as on Linux: UTF-8, lines ending in a line
// feed alone.
void ConnectStandardStreams();
