// The spare text field in which a task carries the tags of its paths.
#pragma once

#include <string>

#include "analysis/event.h"

namespace keldrin {

// "P1" for path 1.
std::string PathTag(int path);

// Empties the field in every task, without a call per task, and answers the field's constant.
FieldId ClearTagField(const AnalysisContext& context);

}  // namespace keldrin
