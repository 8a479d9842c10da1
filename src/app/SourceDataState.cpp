/*
 * Defines the single shared record of the window's data file state.
 */
#include "app/SourceDataState.h"

TSourceDataState SourceDataState;
