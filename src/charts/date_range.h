// The master chart's date range: wide enough for all that is drawn, and for the texts that stand
// before and after each line's symbols.
#pragma once

#include <algorithm>

#include "hosts/milestones.h"
#include "platform/regional.h"

namespace keldrin {

struct DateRange {
    void Include(Date start, Date finish) {
        ChartStartDate = std::min(ChartStartDate, start);
        ChartEndDate = std::max(ChartEndDate, finish);
    }

    Date ChartStartDate;
    Date ChartEndDate;
};

// Gives the open chart `range`, widened by whole months until the texts fit and then by one more
// month on each side.
void FitDateRange(const MilestonesApp& chart, const Regional& regional, const DateRange& range);

}  // namespace keldrin
