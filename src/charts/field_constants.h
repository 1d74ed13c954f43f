// The task fields that a column of the master chart may name by its tag.
#pragma once

#include <string_view>

#include "hosts/project_task.h"

namespace keldrin {

// `Tag` is a field's name without blanks, in any letter case. 0 when it names none of the fields.
FieldId GetFieldConstant(std::string_view Tag);

}  // namespace keldrin
