#include "standins/milestones/time_scale.h"

#include <array>

#include "standins/milestones/text_fit.h"

namespace keldrin::standin::milestones {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Day(const DateParts& start) {
    return std::to_string(start.day);
}

std::string Month(const DateParts& start) {
    return std::string(kMonths.at(static_cast<std::size_t>(start.month) - 1));
}

std::string Quarter(const DateParts& start) {
    return 'Q' + std::to_string((start.month + 2) / 3);
}

std::string Year(const DateParts& start) {
    return std::to_string(start.year);
}

std::string MonthAndYear(const DateParts& start) {
    return Month(start) + ' ' + Year(start);
}

// One row of the scale: periods of equal length, each captioned by its first day.
struct Tier {
    // Of the period that holds the date.
    Date Start(Date date) const {
        using namespace std::chrono;
        if (months == 0) return date - (weekday(floor<days>(date)) - Monday);
        const DateParts parts = PartsOf(date);
        const int month = (parts.year * 12 + parts.month - 1) / months * months;
        return MakeDate(month / 12, month % 12 + 1, 1);
    }

    Date Next(Date start) const {
        return months == 0 ? start + std::chrono::weeks(1) : AddMonths(start, months);
    }

    int months;  // 0 for a week
    std::string (*caption)(const DateParts&);
};

// The coarser tier comes first.
std::vector<Tier> TiersOf(const Layout& layout) {
    constexpr double kDaysPerMonth = 30.4;
    const Document& document = layout.document;
    const double day = (layout.plot.right - layout.plot.left) /
                       (DaysBetween(document.start_date, document.end_date) + 1);
    const double month = kDaysPerMonth * day;
    if (7 * day >= 16) return {{1, MonthAndYear}, {0, Day}};
    if (month >= 19) return {{12, Year}, {1, Month}};
    if (3 * month >= 15) return {{12, Year}, {3, Quarter}};
    int years = 1;
    while (12 * years * month < 24) years *= 2;
    return {{12 * years, Year}};
}

void AddTier(Drawing& drawing, const Layout& layout, const Tier& tier, const Box& band,
             const Font& font, const Pen& rule, double bottom) {
    const Document& document = layout.document;
    for (Date start = tier.Start(document.start_date); start <= document.end_date;
         start = tier.Next(start)) {
        const Box cell{layout.StartOfDay(start), band.top, layout.StartOfDay(tier.Next(start)),
                       band.bottom};
        drawing.AddLine({{cell.left, band.top}, {cell.left, band.bottom}},
                        {Tint(kHeading, 0.6), 0.5});
        drawing.AddLine({{cell.left, layout.heading.bottom}, {cell.left, bottom}}, rule);
        // A period that the edge of the scale cuts short may have no room for its caption.
        const std::string caption = tier.caption(PartsOf(start));
        if (TextWidth(caption, font) + 2 <= cell.Width()) {
            AddText(drawing, caption, font, cell, Align::Center);
        }
    }
}

}  // namespace

void AddTimeScale(Drawing& drawing, const Layout& layout, const Box& body) {
    const std::vector<Tier> tiers = TiersOf(layout);
    Box upper{layout.plot.left, layout.heading.top, layout.plot.right, layout.heading.bottom};
    if (tiers.size() > 1) {
        Box lower = upper;
        lower.top = upper.bottom = upper.Center().y;
        drawing.AddLine({{lower.left, lower.top}, {lower.right, lower.top}},
                        {Tint(kHeading, 0.6), 0.5});
        AddTier(drawing, layout, tiers.back(), lower, {7.5, false, kWhite}, {Tint(kRule, 0.8), 0.4},
                body.bottom);
    }
    AddTier(drawing, layout, tiers.front(), upper, {8, true, kWhite}, {kRule, 0.7}, body.bottom);
}

}  // namespace keldrin::standin::milestones
