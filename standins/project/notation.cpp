/*
 * Converts field values between their stored form and the text that a user sees or types. Show and
 * Read choose the conversion by the field's kind. Work and durations are stored in minutes, and
 * MinutesPer gives the factor for both directions: reading multiplies by it and showing divides.
 * The regional settings format and parse the bare numbers and dates, while the schedule says how
 * long a working day, week and month are. Text that makes no sense ends in a Refusal built by
 * NotA, and a value of the wrong type in the type mismatch that TextOf throws.
 */
#include "standins/project/notation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/text.h"
#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

using namespace std::string_view_literals;

// The trailing space belongs to the name, so that ShowDate can put it before a date and ReadDate
// can cut it off whole. Sunday must come first, as c_encoding counts from there.
constexpr std::array kWeekdays{"Sun "sv, "Mon "sv, "Tue "sv, "Wed "sv,
                               "Thu "sv, "Fri "sv, "Sat "sv};
// Indexed by the value of LinkType, so the order must match that enumeration.
constexpr std::array kLinkTypes{"FF"sv, "FS"sv, "SF"sv, "SS"sv};
// Indexed by the value of Constraint. The positions are also the numbers that ReadConstraint
// accepts: 2 is "Must Start On".
constexpr std::array kConstraints{"As Soon As Possible"sv,    "As Late As Possible"sv,
                                  "Must Start On"sv,          "Must Finish On"sv,
                                  "Start No Earlier Than"sv,  "Start No Later Than"sv,
                                  "Finish No Earlier Than"sv, "Finish No Later Than"sv};

struct UnitNames {
    Unit unit;
    std::array<std::string_view, 3> names;  // the first is the one shown
};
constexpr std::array<UnitNames, 5> kUnits{{{Unit::Minutes, {"min", "m", "minute"}},
                                           {Unit::Hours, {"hr", "h", "hour"}},
                                           {Unit::Days, {"day", "d", "dy"}},
                                           {Unit::Weeks, {"wk", "w", "week"}},
                                           {Unit::Months, {"mon", "mo", "month"}}}};

// Elapsed units count days of 24 hours, the others the project's working time. With 480 minutes a
// day and 20 days a month, a month is 9600 minutes and an elapsed month 43200.
double MinutesPer(const Schedule& schedule, SpanFormat format) {
    constexpr double kWholeDay = 24 * 60;
    switch (format.unit) {
        case Unit::Hours:
            return 60;
        case Unit::Days:
            return format.elapsed ? kWholeDay : schedule.minutes_per_day;
        case Unit::Weeks:
            return format.elapsed ? 7 * kWholeDay : schedule.minutes_per_week;
        case Unit::Months:
            return format.elapsed ? 30 * kWholeDay
                                  : schedule.days_per_month * schedule.minutes_per_day;
        // Minutes need no factor, and a percentage is no length of time, so its amount stays
        // unscaled.
        default:
            return 1;
    }
}

// Adding zero turns a negative zero into a plain one.
double ToHundredths(double number) {
    return std::round(number * 100) / 100 + 0.0;
}

double CountOf(const Schedule& schedule, const Span& span) {
    return ToHundredths(span.amount / MinutesPer(schedule, span.format));
}

// Gives the text after a count, with its leading space: 2 elapsed days that are estimated end in "
// edays?". A percent sign takes neither space nor plural.
std::string UnitLabel(SpanFormat format, double count) {
    std::string label = format.elapsed ? "e" : "";
    if (format.unit == Unit::Percent) {
        label += "%";
    } else {
        label.insert(0, " ").append(
            std::ranges::find(kUnits, format.unit, &UnitNames::unit)->names[0]);
        // The count comes in already rounded, so 480.4 minutes of a 480-minute day read "1 day"
        // and not "1 days".
        if (std::abs(count) != 1) label += "s";
    }
    return format.estimated ? label + "?" : label;
}

// Takes a trimmed, lower-case label apart from its ends: "edays?" loses the question mark, the
// plural "s" and the "e", and "day" is looked up. For this to work, no name in kUnits may start
// with "e" or end in "s". An empty label, or a question mark alone, means `fallback`.
std::optional<SpanFormat> ReadUnitLabel(std::string label, Unit fallback) {
    SpanFormat format{fallback, label.starts_with('e'), label.ends_with('?')};
    if (format.estimated) label.pop_back();
    if (label.empty()) return format;
    if (label.ends_with('s')) label.pop_back();
    if (format.elapsed) label.erase(0, 1);
    for (const auto& [unit, names] : kUnits) {
        format.unit = unit;
        if (std::ranges::count(names, label) > 0) return format;
    }
    return std::nullopt;
}

const std::string& TextOf(const Variant& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    throw Error(errors::kTypeMismatch, "Type mismatch: the field takes no value of this kind");
}

Error NotA(std::string_view what, const std::string& text) {
    return Refusal("\"" + text + "\" is not a valid " + std::string(what) + ".");
}

// A flag is stored as 1 or 0, which Show turns back into "Yes" or "No". A value that is neither a
// flag nor a text is a type mismatch.
double ReadFlag(const Variant& value) {
    if (const auto* flag = value.If<bool>()) return *flag ? 1 : 0;
    const std::string& text = TextOf(value);
    if (EqualsIgnoringCase(text, "Yes")) return 1;
    if (EqualsIgnoringCase(text, "No")) return 0;
    throw NotA("flag", text);
}

}  // namespace

std::string LinkSuffix(const Schedule& schedule, LinkType type, const Span& lag) {
    const std::string_view letters = kLinkTypes.at(static_cast<std::size_t>(type));
    // A plain finish-to-start link needs no suffix, but with a lag its letters are written too, as
    // in "FS+2 days". A negative count brings its own sign: "FS-1 day".
    if (lag.amount == 0) return std::string(type == LinkType::FS ? "" : letters);
    const double count = CountOf(schedule, lag);
    return std::string(letters) + (count < 0 ? "" : "+") + Variant(count).ToText() +
           UnitLabel(lag.format, count);
}

std::string_view ConstraintName(Constraint constraint) {
    return kConstraints.at(static_cast<std::size_t>(constraint));
}

Constraint ReadConstraint(const Variant& value) {
    for (std::size_t number = 0; number < kConstraints.size(); ++number) {
        // A number has to equal a position exactly, so 2.5 and 8 match nothing and end in the
        // refusal below.
        if (value.IsNumber() ? value.ToNumber() == static_cast<double>(number)
                             : EqualsIgnoringCase(TextOf(value), kConstraints[number])) {
            return static_cast<Constraint>(number);
        }
    }
    throw NotA("constraint type", value.ToText());
}

std::string Notation::Show(Kind kind, const FieldValue& value, SpanFormat own_format) const {
    // What the value holds is tested before `kind`, so texts, dates and missing values look the
    // same in any field. Past these tests the value is a number.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* date = std::get_if<Date>(&value)) return ShowDate(*date);
    const auto* number = std::get_if<double>(&value);
    if (!number) return std::string(kNoDate);
    switch (kind) {
        case Kind::Percentage:
            return regional_.GeneralNumber(std::round(*number)) + "%";
        case Kind::Cost:
            return ShowCost(*number);
        case Kind::Flag:
            return *number != 0 ? "Yes" : "No";
        case Kind::Work:
            // Work is in minutes, so 90 is shown as 1.5 hours.
            return Show({*number, {Unit::Hours}});
        case Kind::Duration:
            return Show({*number, {schedule_.duration_unit}});
        case Kind::OwnDuration:
            return Show({*number, own_format});
        default:
            return regional_.GeneralNumber(ToHundredths(*number));
    }
}

std::string Notation::Show(const Span& span) const {
    const double count = CountOf(schedule_, span);
    return regional_.GeneralNumber(count) + UnitLabel(span.format, count);
}

// The year has two digits whatever its century, even where the text then reads back as another
// day: so does Microsoft Project.
std::string Notation::ShowDate(Date date) const {
    std::string text = regional_.ShortDate(date);
    // Cuts the first two digits from a year written in full: "5/14/2024" becomes "5/14/24". A
    // short date that lacks the full year stays as it is.
    if (const auto year = text.find(std::to_string(PartsOf(date).year)); year != text.npos) {
        text.erase(year, 2);
    }
    if (!options_.weekday_in_dates) return text;
    const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(date)};
    return text.insert(0, kWeekdays.at(weekday.c_encoding()));
}

std::string Notation::ShowCost(double cost) const {
    // The sign is set aside because floor would take -12.5 down to -13. Whole part and cents are
    // then formatted apart: 12.5 gives "12" and ".5", which is filled up to ".50".
    const double amount = ToHundredths(std::abs(cost));
    const double whole = std::floor(amount);
    // "1.05" or "1.5" in regional form, without its first digit.
    std::string cents = regional_.GeneralNumber(ToHundredths(1 + amount - whole)).substr(1);
    // Without cents the text was just "1" and nothing is left, so the decimal separator is
    // borrowed from 1.5 and two zeros follow it.
    if (cents.empty()) cents = regional_.GeneralNumber(1.5).substr(1, 1);
    cents.resize(3, '0');
    return (cost < 0 ? "-$" : "$") + regional_.GeneralNumber(whole) + cents;
}

FieldValue Notation::Read(Kind kind, const Variant& value) const {
    switch (kind) {
        case Kind::Text:
            return TextOf(value);
        case Kind::Number:
            return ReadNumber(value);
        case Kind::Percentage:
            return ReadNumber(value, "%");
        case Kind::Cost:
            return ReadNumber(value, "$");
        case Kind::Flag:
            return ReadFlag(value);
        case Kind::Date:
            return ReadDate(value);
        // Work and both kinds of duration keep just their minutes; the unit that was typed is
        // dropped. A text without a unit means hours for work and the project's default unit for
        // durations.
        default:
            return ReadSpan(value, kind == Kind::Work ? Unit::Hours : schedule_.duration_unit)
                .amount;
    }
}

Span Notation::ReadSpan(const Variant& value, Unit unit) const {
    if (value.IsNumber()) return {value.ToNumber(), {unit}};
    const std::string& text = TextOf(value);
    // Splits after the last digit, so "1.5 edays?" gives "1.5" and "edays?". Without a digit the
    // search returns npos, adding one wraps to 0, and the whole text becomes the label.
    const std::size_t label = text.find_last_of("0123456789") + 1;
    const std::optional<double> count = regional_.ParseNumber(text.substr(0, label));
    const std::optional<SpanFormat> format =
        ReadUnitLabel(AsciiLower(Trim(text.substr(label))), unit);
    if (!count || !format) throw NotA("duration", text);
    return {*count * MinutesPer(schedule_, *format), *format};
}

double Notation::ReadNumber(const Variant& value, std::string_view symbol) const {
    if (value.IsNumber()) return value.ToNumber();
    std::string text = TextOf(value);
    // Removes the first such symbol wherever it stands, so "-$5" and "$-5" both become "-5".
    if (const auto place = text.find(symbol); place != text.npos) text.erase(place, symbol.size());
    if (const std::optional<double> number = regional_.ParseNumber(text)) return *number;
    // Reads the value again, so that the message quotes the text as it was given, symbol included.
    throw NotA("number", TextOf(value));
}

FieldValue Notation::ReadDate(const Variant& value) const {
    if (const auto* date = value.If<Date>()) return *date;
    std::string_view text = Trim(TextOf(value));
    if (EqualsIgnoringCase(text, kNoDate)) return {};
    for (const std::string_view weekday : kWeekdays) {
        // A weekday is cut off without being compared with the date that follows. The match is
        // exact in case.
        if (text.starts_with(weekday)) text.remove_prefix(weekday.size());
    }
    if (const std::optional<Date> date = regional_.ParseDate(text)) return *date;
    throw NotA("date", TextOf(value));
}

int Notation::Compare(const FieldValue& a, const FieldValue& b) const {
    if (a == b) return 0;
    // For values of different types the higher index in FieldValue comes first, which leaves a
    // missing date for last.
    if (a.index() != b.index()) return a.index() > b.index() ? -1 : 1;
    const auto* first = std::get_if<std::string>(&a);
    const auto* second = std::get_if<std::string>(&b);
    // `second` needs no null test, since both have the same index here. An empty text skips
    // collation and falls to the plain comparison, which puts it first.
    if (first && !first->empty() && !second->empty()) return regional_.Collate(*first, *second);
    return a < b ? -1 : 1;
}

bool Notation::Contains(std::string_view text, std::string_view part) const {
    // Both sides are put in upper case, so case makes no difference.
    return keldrin::Contains(regional_.UpperCase(text), regional_.UpperCase(part));
}

}  // namespace keldrin::standin::project
