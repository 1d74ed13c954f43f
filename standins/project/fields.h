// The task fields: their published constants and names, their kinds, and where their values come
// from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/project/notation.h"
#include "standins/project/plan.h"

namespace keldrin::standin::project {

// A field's constant is this plus its index.
inline constexpr FieldId kTaskFieldBase = 0xB400000;

// The indexes of the fields that code asks for.
namespace field {
enum Index {
    kWork = 0,
    kBaselineWork = 1,
    kCost = 5,
    kBaselineCost = 6,
    kBcwp = 11,
    kBcws = 12,
    kSv = 13,
    kName = 14,
    kWbs = 16,
    kConstraintType = 17,
    kConstraintDate = 18,
    kTotalSlack = 22,
    kId = 23,
    kBaselineDuration = 27,
    kActualDuration = 28,
    kDuration = 29,
    kPercentComplete = 32,
    kStart = 35,
    kFinish = 36,
    kLateFinish = 40,
    kActualStart = 41,
    kActualFinish = 42,
    kBaselineStart = 43,
    kBaselineFinish = 44,
    kCv = 83,
    kUniqueId = 86,
    kSummary = 92,
    kUniqueIdPredecessors = 95,
    kUniqueIdSuccessors = 96,
    kAcwp = 120,
    kHyperlinkAddress = 218,
    kHyperlinkSubAddress = 219,
    kText30 = 336,
    kTaskCalendar = 402,
    kDeadline = 437,
    kPhysicalPercentComplete = 1119,
};
}  // namespace field

enum class Origin {
    Schedule,  // always given by `derive`
    Kept,      // held in Task::values; `derive`, if there is one, stands in while it is not
    Custom,    // kept too, and may have a formula
};

struct Field {
    FieldId id;
    std::string name;
    Kind kind;
    Origin origin;
    FieldValue (*derive)(const Plan&, Row) = nullptr;
    // For a text field that a file gives as a number: the text of each.
    std::vector<std::string_view> choices;

    int Index() const { return id - kTaskFieldBase; }
    FieldValue ValueAt(const Plan& plan, Row row) const;
};

// What a kept field holds until it is written.
FieldValue EmptyValue(Kind kind);

// Names ignore case and blanks, and "Percent" may stand for "%". Both give null for no field.
const Field* FindField(std::string_view name);
const Field* FindField(FieldId id);

// Both throw for no field. The first also knows the project's aliases.
const Field& FieldNamed(std::string_view name, const std::map<FieldId, std::string>& aliases = {});
const Field& FieldWithId(FieldId id);

inline const Field& FieldAt(field::Index index) {
    return FieldWithId(kTaskFieldBase + index);
}

}  // namespace keldrin::standin::project
