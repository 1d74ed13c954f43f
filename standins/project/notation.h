// Values as Microsoft Project shows them and reads them, by the project's settings and the user's
// regional ones.
#pragma once

#include <string>
#include <string_view>

#include "platform/regional.h"
#include "platform/variant.h"
#include "standins/project/schedule.h"
#include "standins/project/settings.h"

namespace keldrin::standin::project {

enum class Kind {
    Text,
    Number,
    Percentage,
    Cost,
    Flag,
    Date,
    Work,         // shown in hours
    Duration,     // shown in the project's default unit
    OwnDuration,  // shown like the task's duration
};

inline constexpr std::string_view kNoDate = "NA";

// What follows the task's number in a list of links: "" or, say, "SS+2 days". As commas join such
// a list, a fraction always has a decimal point.
std::string LinkSuffix(const Schedule& schedule, LinkType type, const Span& lag);

std::string_view ConstraintName(Constraint constraint);
// From its name or its number.
Constraint ReadConstraint(const Variant& value);

// Reading throws for a value of the wrong kind and for a text that makes no sense.
class Notation {
public:
    Notation(const Regional& regional, const Options& options, const Schedule& schedule)
        : regional_(regional), options_(options), schedule_(schedule) {}

    std::string Show(Kind kind, const FieldValue& value, SpanFormat own_format) const;
    std::string Show(const Span& span) const;

    FieldValue Read(Kind kind, const Variant& value) const;
    // A number is minutes, and a text without a unit is in `unit`.
    Span ReadSpan(const Variant& value, Unit unit) const;

    // Negative when `a` comes first. An empty text comes before all others, and no date after all.
    int Compare(const FieldValue& a, const FieldValue& b) const;
    bool Contains(std::string_view text, std::string_view part) const;

private:
    std::string ShowDate(Date date) const;
    std::string ShowCost(double cost) const;
    double ReadNumber(const Variant& value, std::string_view symbol = {}) const;
    FieldValue ReadDate(const Variant& value) const;

    const Regional& regional_;
    const Options& options_;
    const Schedule& schedule_;
};

}  // namespace keldrin::standin::project
