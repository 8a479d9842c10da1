#pragma once
// The words by which the reading tells what a table's first row and first column hold: a
// cell that begins like a number, the word heading a column of job names, and the label of a
// machine. Case is ignored, Cyrillic case too.

#include <string_view>

// Whether the cell begins like a number: with a digit, or with a sign or a decimal mark
// before one, as 5, -3, .5 or 5 h do. Such a cell is meant for a time, not a name.
bool LooksLikeNumber(std::string_view cell);

// Whether the cell heads a column of job names: Job, Part, Деталь or Работа.
bool IsJobWord(std::string_view cell);

// Whether the cell labels a machine: M, Machine, Станок or Ст. and then, after an optional
// space, one or two digits or one letter, as M1, M 1, Machine A, Станок 12 or Ст.1 do.
bool IsMachineLabel(std::string_view cell);
