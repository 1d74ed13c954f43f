// Tests on the fields of a task, as filters and Find make them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/project/fields.h"

namespace keldrin::standin::project {

class Condition {
public:
    // `test` is "equals", "is greater than" or the like, and `value` is read in the field's kind.
    // Throws when either makes no sense.
    Condition(const Field& field, std::string_view test, const Variant& value,
              const Notation& notation);

    bool Holds(const Plan& plan, Row row, const Notation& notation) const;
    // The number that the field must equal, when this is such a test of that field.
    std::optional<double> Demands(field::Index index) const;

private:
    struct Test;

    const Field* field_;
    const Test* test_;
    FieldValue value_;
};

struct Filter {
    std::string name;
    // A task passes when it meets all conditions of one group. Without groups every row passes.
    std::vector<std::vector<Condition>> groups;
    bool shows_related_summaries = false;

    // For each row.
    std::vector<bool> Evaluate(const Plan& plan, const Notation& notation) const;
};

}  // namespace keldrin::standin::project
