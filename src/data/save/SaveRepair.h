// Checks a record that came from outside before the game indexes or calculates with it. A value that has an obvious
// replacement is repaired; damage that would have to be guessed at is refused, so that the file is kept instead.
#pragma once

#include "data/Fwd.h"

// Throws std::runtime_error if the record cannot be used.
void RepairLoadedRecord(GlobalCacheData& record);
