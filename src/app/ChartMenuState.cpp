/*
 * The single menu state shared by the menu, its commands and the main form.
 */
#include "app/ChartMenuState.h"

TChartMenuState ChartMenuState;
