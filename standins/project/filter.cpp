/*
 * Decides which tasks a filter shows. A Condition pairs a field with a test and a value read in
 * that field's kind, and Holds applies it to one row. Filter::Evaluate passes a task when every
 * condition of at least one group holds, and can carry the pass up to the summaries above it.
 */
#include "standins/project/filter.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "standins/project/refusal.h"

namespace keldrin::standin::project {

// The answer for a field that is less than, equal to and greater than the value. A search inside a
// text counts as equal when it finds the value.
struct Condition::Test {
    std::string_view name;
    bool if_less;
    bool if_equal;
    bool if_greater;
    bool searches = false;
};

Condition::Condition(const Field& field, std::string_view test, const Variant& value,
                     const Notation& notation)
    : field_(&field), value_(notation.Read(field.kind, value)) {
    // The table is static because the condition keeps its place in it after the constructor ends.
    static constexpr std::array<Test, 8> kTests{{{"equals", false, true, false},
                                                 {"does not equal", true, false, true},
                                                 {"is greater than", false, false, true},
                                                 {"is greater than or equal to", false, true, true},
                                                 {"is less than", true, false, false},
                                                 {"is less than or equal to", true, true, false},
                                                 {"contains", false, true, false, true},
                                                 {"does not contain", true, false, true, true}}};
    test_ = std::ranges::find_if(kTests, [&](const Test& t) {
        // The searching tests exist only for text fields, which lets Holds take both sides as
        // strings.
        return EqualsIgnoringCase(t.name, test) && (!t.searches || field.kind == Kind::Text);
    });
    if (test_ == kTests.end()) throw NoSuch("test of " + field.name + " called", test);
}

bool Condition::Holds(const Plan& plan, Row row, const Notation& notation) const {
    FieldValue value = field_->ValueAt(plan, row);
    if (test_->searches) {
        // For "does not contain" the answer on a match is false, so finding nothing gives false
        // equal to false, and the condition holds.
        return notation.Contains(std::get<std::string>(value), std::get<std::string>(value_)) ==
               test_->if_equal;
    }
    // A date without a time stands for its whole day.
    const auto* wanted = std::get_if<Date>(&value_);
    auto* date = std::get_if<Date>(&value);
    // If 3 May is wanted, a start at 8:00 on 3 May is equal to it and not greater. A wanted value
    // with a time is compared exactly.
    if (wanted && date && *wanted == DayOf(*wanted)) *date = DayOf(*date);

    const int order = notation.Compare(value, value_);
    if (order == 0) return test_->if_equal;
    return order < 0 ? test_->if_less : test_->if_greater;
}

std::optional<double> Condition::Demands(field::Index index) const {
    // Only a test that equality alone satisfies demands one value. The index must be that of a
    // field held as a number, since std::get throws for a text or a date.
    if (field_->Index() != index || test_->if_less || test_->if_greater) return std::nullopt;
    return std::get<double>(value_);
}

std::vector<bool> Filter::Evaluate(const Plan& plan, const Notation& notation) const {
    // A filter without groups passes every row, blank ones included. With groups, blank rows fail.
    std::vector<bool> passes(plan.RowCount(), groups.empty());
    if (groups.empty()) return passes;
    // From the bottom, so that a task is judged before the summary above it.
    for (Row row = plan.RowCount(); row-- > 0;) {
        if (plan.TaskAt(row).blank) continue;
        const auto holds = [&](const Condition& c) { return c.Holds(plan, row, notation); };
        const auto all_hold = [&](const auto& group) { return std::ranges::all_of(group, holds); };
        // This only ever sets the mark, so a summary already passed by a task below keeps it even
        // if its own conditions fail. Moving upwards, the mark then climbs one level at each
        // summary until it reaches the top.
        if (std::ranges::any_of(groups, all_hold)) passes[row] = true;
        const std::optional<Row> parent = plan.NodeAt(row).parent;
        if (passes[row] && parent && shows_related_summaries) passes[*parent] = true;
    }
    return passes;
}

}  // namespace keldrin::standin::project
