// Reads the records of one kind from "Data/<Kind>/" in the asset folder, in byte order of their file names.
// A malformed file is logged with its name and field, and skipped.
#pragma once

#include <vector>

#include "frame/PathData.h"

// Each asset folder is parsed once, and its records stay where they are until the process ends.
// Defined for the nine record classes.
template <class Record>
const std::vector<Record>& ReadRecordFiles(DataType type);
