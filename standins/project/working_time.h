// A calendar as a scale of work done: turns a date into a point on that scale and back, in time
// logarithmic in the calendar's exceptions and whatever the distance between dates.
#pragma once

#include <vector>

#include "standins/project/schedule.h"

namespace keldrin::standin::project {

class WorkingTime {
public:
    // Throws when the calendar's week has no working time.
    explicit WorkingTime(const Calendar& calendar);
    // The scale of elapsed time.
    static WorkingTime AroundTheClock();

    // Only the difference of two results has a meaning.
    Seconds WorkAt(Date date) const;
    // One point of the scale covers a whole pause: work ends on Friday at 17:00 and starts on
    // Monday at 8:00. These two and Move throw for a result outside the years 100 to 9999.
    Date StartAt(Seconds work) const;
    Date EndAt(Seconds work) const;
    // The nearest date that lies that much work later, or earlier for a negative amount.
    Date Move(Date date, Seconds work) const;

private:
    // A week that repeats for ever in both directions.
    class Pattern {
    public:
        explicit Pattern(const WorkingWeek& week);

        bool HasWork() const { return !shifts_.empty(); }
        Seconds WorkAt(Date date) const;
        Date StartAt(Seconds work) const;

    private:
        std::vector<Shift> shifts_;  // counted from Sunday's start; in order and apart
        Seconds total_{0};
    };

    // A stretch of days that follow one pattern. It lasts until the next one begins.
    struct Era {
        Date begin;
        Seconds work_at_begin;
        Seconds lead;  // of the calendar's scale over the pattern's
        std::size_t pattern;
    };

    std::vector<Pattern> patterns_;  // the week, then one for each exception
    std::vector<Era> eras_;
};

}  // namespace keldrin::standin::project
