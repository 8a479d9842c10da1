#pragma once
// The texts of the schedule's explanation, in every language. Those with % are printf
// formats; every language's text takes the same values in the same order.

#include "export/Language.h"

enum class TExplanationText {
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
  Count
};

const char* Text(TExplanationText text, TLanguage language);
