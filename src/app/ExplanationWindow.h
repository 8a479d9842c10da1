#pragma once
// The explanation window: the text of lumivor-report --explain for the schedule the main
// window shows, of its parts or of its job table, in the user's language, in a second window
// titled with the application's title. While it is open it follows the data file: each
// reading brings its new text, and the end of a job table's search the search's.

class TForm1;

// Opens the window, or brings the text of the present schedule into the open one.
void ShowExplanation(TForm1& form);
// After a reading of the data file or a search: the open window shows the schedule now drawn.
void ExplanationFollowsData(TForm1& form);
// The user has closed the window.
void ExplanationClosed();
