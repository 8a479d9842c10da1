/*
 * Keeps the first MaxListedNotes notes in order and only counts the rest.
 */
#include "model/ReadingNotes.h"

#include <utility>

void TReadingNotes::Add(TReadingNote note) {
  if (static_cast<int>(Listed.size()) < MaxListedNotes) {
    Listed.push_back(std::move(note));
  } else {
    ++Unlisted;
  }
}
