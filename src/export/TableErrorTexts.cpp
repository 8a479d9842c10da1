/*
 * Turns table faults into sentences in the language asked for. Each fault maps to one text id, and
 * that text's placeholders are filled from the error's arguments. A duplicate job name is the
 * exception: it chooses between a column wording and a line wording. TableErrorLine puts the place
 * before the sentence when the error has a line, and TableFileFaultText words the file faults,
 * giving an empty string for None.
 */
#include "export/TableErrorTexts.h"

#include "export/Texts.h"

namespace {

// Each fault except SumTooLarge returns its own text. SumTooLarge, and any enum value outside the
// listed cases, falls through to the sum-too-large text after the switch.
TTextId TableFaultText(TTableFault fault) {
  switch (fault) {
    case TTableFault::UnclosedQuote:
      return TTextId::TableUnclosedQuote;
    case TTableFault::EmptyTime:
      return TTextId::TableEmptyTime;
    case TTableFault::NegativeTime:
      return TTextId::TableNegativeTime;
    case TTableFault::ThousandsSeparator:
      return TTextId::TableThousandsSeparator;
    case TTableFault::TooManyDecimals:
      return TTextId::TableTooManyDecimals;
    case TTableFault::NoLeadingDigit:
      return TTextId::TableNoLeadingDigit;
    case TTableFault::NotATime:
      return TTextId::TableNotATime;
    case TTableFault::RowLengths:
      return TTextId::TableRowLengths;
    case TTableFault::TooManyJobs:
      return TTextId::TableTooManyJobs;
    case TTableFault::TooManyMachines:
      return TTextId::TableTooManyMachines;
    case TTableFault::TooFewMachines:
      return TTextId::TableTooFewMachines;
    case TTableFault::NoJobs:
      return TTextId::TableNoJobs;
    case TTableFault::DuplicateJobName:
      // TableErrorText sends this fault to DuplicateJobText before calling here, so that path
      // never reaches this case.
      return TTextId::TableDuplicateJobInLine;
    case TTableFault::SumTooLarge:
      break;
  }
  return TTextId::TableSumTooLarge;
}

// Two jobs of one name in one line are told apart by their columns, else by their lines.
std::string DuplicateJobText(const TTableError& error, TLanguage language) {
  const std::vector<std::string>& arguments = error.Arguments;
  // With fewer than three arguments, arguments[2] would be out of range, so the in-line text is
  // filled from the arguments as they are.
  if (arguments.size() < 3) return FilledText(Text(TTextId::TableDuplicateJobInLine, language), arguments);
  if (arguments[1] == std::to_string(error.Line)) {
    return TextWith<TTextId::TableDuplicateJobInColumn>(language, arguments[0], arguments[2]);
  }
  // The other job is on a different line, and the second argument names that line.
  return TextWith<TTextId::TableDuplicateJobInLine>(language, arguments[0], arguments[1]);
}

}  // namespace

std::string TableErrorText(const TTableError& error, TLanguage language) {
  if (error.Fault == TTableFault::DuplicateJobName) return DuplicateJobText(error, language);
  return FilledText(Text(TableFaultText(error.Fault), language), error.Arguments);
}

std::string TableErrorLine(const TTableError& error, TLanguage language) {
  if (error.Line == 0) return TableErrorText(error, language);
  // The line and column are passed as numbers in text, and the fault's sentence as the third
  // argument of the note text.
  return TextWith<TTextId::NoteLine>(language, std::to_string(error.Line), std::to_string(error.Column),
                                     TableErrorText(error, language));
}

std::string TableFileFaultText(TTableFileFault fault, TLanguage language) {
  switch (fault) {
    case TTableFileFault::None:
      return {};
    case TTableFileFault::NotFound:
      return Text(TTextId::TableFileNotFound, language);
    case TTableFileFault::TooLarge:
      // The limit is shown in whole mebibytes by integer division, so any remainder is dropped. A
      // limit of 5,242,880 bytes shows as 5.
      return TextWith<TTextId::TableFileTooLarge>(language, std::to_string(MaxTableFileBytes / (1024 * 1024)));
    case TTableFileFault::Unreadable:
      break;
  }
  // Unreadable, and any enum value outside the listed cases, gets the unreadable text.
  return Text(TTextId::TableFileUnreadable, language);
}
