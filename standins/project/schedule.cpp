/*
 * Translates a SpanFormat to and from its number, and supplies the default working week.
 */
#include "standins/project/schedule.h"

namespace keldrin::standin::project {
namespace {

constexpr std::int32_t kElapsed = 1;
constexpr std::int32_t kEstimated = 32;

}  // namespace

std::optional<SpanFormat> SpanFormat::FromCode(std::int32_t code) {
    // Tries the 24 combinations against Code, so the two directions cannot drift apart.
    for (const Unit unit :
         {Unit::Minutes, Unit::Hours, Unit::Days, Unit::Weeks, Unit::Months, Unit::Percent}) {
        for (const bool elapsed : {false, true}) {
            for (const bool estimated : {false, true}) {
                const SpanFormat format{unit, elapsed, estimated};
                if (format.Code() == code) return format;
            }
        }
    }
    return std::nullopt;
}

// Estimated elapsed days give 7 + 1 + 32 = 40. Units lie at least 2 apart, which leaves room for
// the elapsed step.
std::int32_t SpanFormat::Code() const {
    return static_cast<std::int32_t>(unit) + (elapsed ? kElapsed : 0) +
           (estimated ? kEstimated : 0);
}

WorkingWeek StandardWeek() {
    using std::chrono::hours;
    const WorkingDay day{{hours{8}, hours{12}}, {hours{13}, hours{17}}};
    return {WorkingDay{}, day, day, day, day, day, WorkingDay{}};
}

}  // namespace keldrin::standin::project
