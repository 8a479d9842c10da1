#include "export/NoteTexts.h"

#include "export/Texts.h"

namespace {

// The times that one data line lacks are told of one part or of several ("4, 5").
TTextId MissingTimesText(const TReadingNote& note) {
  const bool onePart = note.Arguments.size() > 1 && note.Arguments[1].find(',') == std::string::npos;
  return onePart ? TTextId::NoteMissingTime : TTextId::NoteMissingTimes;
}

TTextId NoteTextId(const TReadingNote& note) {
  switch (note.Kind) {
    case TNoteKind::WhiteSpaceIsNoSeparator:
      return TTextId::NoteWhiteSpaceIsNoSeparator;
    case TNoteKind::ReadTwice:
      return TTextId::NoteReadTwice;
    case TNoteKind::NumberWithTail:
      return TTextId::NoteNumberWithTail;
    case TNoteKind::NumberHidden:
      return TTextId::NoteNumberHidden;
    case TNoteKind::ByteOrderMark:
      return TTextId::NoteByteOrderMark;
    case TNoteKind::OutOfRange:
      return TTextId::NoteOutOfRange;
    case TNoteKind::LineCut:
      return TTextId::NoteLineCut;
    case TNoteKind::NumberCut:
      return TTextId::NoteNumberCut;
    case TNoteKind::MissingTimes:
      return MissingTimesText(note);
    case TNoteKind::TextAfterCtrlZ:
      return TTextId::NoteTextAfterCtrlZ;
    case TNoteKind::CarriageReturnAlone:
      return TTextId::NoteCarriageReturnAlone;
    case TNoteKind::MachinesInRows:
      return TTextId::NoteMachinesInRows;
    case TNoteKind::Windows1251Text:
      break;
  }
  return TTextId::NoteWindows1251Text;
}

// The form of "notes" that a count takes: Russian has one for 1, 21, 31, …, one for 2 to 4,
// 22 to 24, …, and one for the rest; English one for 1 and one for the rest.
TTextId MoreNotesText(long count, TLanguage language) {
  if (language == TLanguage::English) return count == 1 ? TTextId::MoreNotesOne : TTextId::MoreNotesMany;
  const long lastTwo = count % 100;
  const long last = count % 10;
  if (last == 1 && lastTwo != 11) return TTextId::MoreNotesOne;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return TTextId::MoreNotesFew;
  return TTextId::MoreNotesMany;
}

}  // namespace

std::string NoteText(const TReadingNote& note, TLanguage language) {
  return FilledText(Text(NoteTextId(note), language), note.Arguments);
}

std::string NoteLine(const TReadingNote& note, TLanguage language) {
  return TextWith<TTextId::NoteLine>(language, std::to_string(note.Line), std::to_string(note.Column),
                                     NoteText(note, language));
}

// Every form takes the count alone.
std::string MoreNotesLine(long unlisted, TLanguage language) {
  return FilledText(Text(MoreNotesText(unlisted, language), language), {std::to_string(unlisted)});
}
