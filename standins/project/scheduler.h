// The critical path calculation: a forward and a backward pass over the steps of a plan, without
// resources or levelling. Both functions throw when a date would leave the years 100 to 9999.
#pragma once

#include "standins/project/plan.h"

namespace keldrin::standin::project {

// Gives every task its timing, and every summary its duration and progress.
void Calculate(Plan& plan);

// Gives one task the start and finish that the others, as they stand, allow. A summary stays.
void CalculateOne(Plan& plan, Row row);

// In working minutes: how far the task can slip before a successor does.
double FreeSlack(const Plan& plan, Row row);

}  // namespace keldrin::standin::project
