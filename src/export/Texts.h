#pragma once
// Every text the writers produce for people, in every language: the header of the TSV and the
// explanation's headings, columns and sentences. Those with % are printf formats, and every
// language's text takes the same values in the same order.

#include "export/Language.h"

enum class TTextId {
  TsvPart,
  TsvMachine1Start,
  TsvMachine1Finish,
  TsvMachine2Start,
  TsvMachine2Finish,
  TsvWaiting,
  PartsHeading,
  ColumnPart,
  ColumnMachine1,
  ColumnMachine2,
  ColumnGroup,
  LeftOut,
  StepsHeading,
  ColumnStep,
  ColumnTime,
  ColumnTimeAfter,
  ColumnReleased,
  StartsByPass1,
  StartsByPass2,
  Busy,
  NothingWaiting,
  Release,
  None,
  LoopEnds,
  OrderHeading,
  ColumnOrder,
  ColumnWaiting,
  Makespan,
  IdleHeading,
  ColumnMachine,
  ColumnPeriods,
  ColumnTotal,
  LowerBound,
  OrdersTried,
  FirstBestOrders,
  ProgramOrderIsBest,
  ProgramOrderIsNotBest,
  NothingScheduled,
  CheckHeading,
  ColumnGivenOrder,
  ColumnProgramOrder,
  RowMakespan,
  RowIdleMachine1,
  RowIdleMachine2,
  GivenOrderIsBest,
  GivenOrderIsNotBest,
  OrderPartNotScheduled,
  OrderPartRepeated,
  OrderPartMissing,
  ScheduledParts,
  NoPartScheduled,
  Count
};

// The text in the language, UTF-8.
const char* Text(TTextId id, TLanguage language);
