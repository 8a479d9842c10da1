#pragma once
// The platform's key numbers for FLTK's keys, both ways.

#include "platform/ShortCut.h"

// The key of the event being handled with its modifier keys; 0 for a key the platform has no
// number for (a modifier key alone, an arrow).
TShortCut ShortCutOfEvent();

// FLTK's number of the same key, as its menus show it beside an item; 0 for none.
int FltkShortCut(TShortCut shortCut);
