// The custom columns of the master chart: those that its template tags with the name of a task
// field, and that show this field on every task's line.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/chart_job.h"

namespace keldrin {

struct MappedColumn {
    int column = 0;
    FieldId field = 0;
};

// In column order; a column whose tag names no field is left out.
using ColumnMap = std::vector<MappedColumn>;

// Of the document that is open in `chart`.
ColumnMap GetColumnMap(const MilestonesApp& chart);

void FillCustomColumns(const ChartJob& job, const ColumnMap& columns, int Line,
                       std::int32_t TaskID);

}  // namespace keldrin
