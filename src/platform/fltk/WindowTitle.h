#pragma once

class Fl_Window;

// FLTK types a shown window's WM_NAME and WM_ICON_NAME as Latin-1 STRING though it holds
// UTF-8, so tools and window managers that read them show the Russian titles garbled. This
// writes both again the standard way (compound text where the text is not Latin-1).
void SetTitleProperties(Fl_Window& window);
