#include "app/Lumivor_U.h"

// clang-format off
const TFormDescription Form1Description = {
    "Form1",
    253, 192,
    866, 491,
    "Минимизация времени обработки - алгоритм 1",
    clBtnFace,
    {DEFAULT_CHARSET, clWindowText, -11, "MS Sans Serif"},
    false,
    "FormClose",
    "FormResize",
    96,
    13,
    {"Image1", 0, 0, 858, 457, alClient},
};
// clang-format on
