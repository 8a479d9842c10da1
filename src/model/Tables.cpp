/*
 * Defines the global tables; as statics they start zeroed.
 */
#include "model/Tables.h"

TPart Parts[PartCapacity];
TMachine Machines[MachineCapacity];
int32_t RowCount;
int32_t Makespan;
