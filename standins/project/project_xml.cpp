/*
 * Turns the XML text of a project into a Schedule. Settings come first, because tasks fall back on
 * the schedule's duration unit. Calendars then puts the project's calendar at the head of the
 * schedule's list and appends others as tasks name them. Tasks become rows placed by ID, and links
 * and missing Unique IDs are settled only once the rows are complete. Values that feed the
 * calculation go through Read, which throws on text it cannot parse; values that are merely kept
 * go through ParseValue, and unreadable ones are dropped.
 */
#include "standins/project/project_xml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "platform/plain_number.h"
#include "standins/project/fields.h"
#include "standins/project/xml.h"

namespace keldrin::standin::project {
namespace {

namespace chrono = std::chrono;

constexpr int kLargest = std::numeric_limits<int>::max();

// Each Parse function gives nothing for a text that is not of its kind.

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParsePlainNumber<double>(text);
    // Infinity and NaN are refused here because a NaN would pass the range check in ReadInteger
    // and reach an integer cast, which is undefined.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Seconds> ParseTime(std::string_view text) {
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    // The text is copied because sscanf needs a terminated string. Two fields are enough, so
    // "08:30" reads as 8:30:00, and hour 24 is let through so that "24:00:00" can stand for the
    // end of a day.
    if (std::sscanf(std::string(text).c_str(), "%2u:%2u:%2u", &hour, &minute, &second) < 2 ||
        hour > 24 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return chrono::hours{hour} + chrono::minutes{minute} + Seconds{second};
}

std::optional<Date> ParseDate(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    // The calendar check refuses days that do not exist, such as 2023-02-30.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 ||
        year < 100 || !(chrono::year{year} / month / day).ok()) {
        return std::nullopt;
    }
    const std::size_t mark = text.find('T');
    // A date without a time means midnight. Once there is a 'T', the time after it must be
    // readable, or the whole date is refused.
    const auto time = mark == text.npos ? Seconds{0} : ParseTime(text.substr(mark + 1));
    if (!time) return std::nullopt;
    return MakeDate(year, month, day) + *time;
}

// Minutes, from a text such as "PT8H0M0S".
std::optional<double> ParseDuration(std::string_view text) {
    if (!text.starts_with("PT")) return std::nullopt;
    text.remove_prefix(2);
    double seconds = 0;
    // Each part may be absent, but those present must come in this order, since each is cut off
    // the front before the next is sought. "PT1H30M0S" gives 3600 + 1800 + 0 seconds, so 90
    // minutes.
    for (const auto& [mark, length] : {std::pair{'H', 3600}, {'M', 60}, {'S', 1}}) {
        const std::size_t end = text.find(mark);
        if (end == text.npos) continue;
        const std::optional<double> count = ParseNumber(text.substr(0, end));
        if (!count || *count < 0) return std::nullopt;
        seconds += *count * length;
        text.remove_prefix(end + 1);
    }
    // Leftover text means an unknown or misplaced part. "PT" alone passes and counts as 0.
    if (!text.empty()) return std::nullopt;
    return seconds / 60;
}

std::string_view Token(Element element) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::string_view text = element.Text();
    // For blank text the search gives npos, which min turns into the full length. In the next line
    // npos + 1 wraps to 0, so the result is empty rather than out of range.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// Nothing for an element that is missing or empty.
template <class Value>
std::optional<Value> Read(Element element, std::optional<Value> (*parse)(std::string_view)) {
    const std::string_view text = Token(element);
    // Blank text and the kNoDate marker count as not given, so the caller's default applies. Other
    // text that the parser refuses is an error, not a default.
    if (text.empty() || text == kNoDate) return std::nullopt;
    if (const std::optional<Value> value = parse(text)) return value;
    throw element.Invalid();
}

std::optional<int> ReadInteger(Element element, int least = -kLargest, int most = kLargest) {
    const std::optional<double> number = Read(element, ParseNumber);
    if (!number) return std::nullopt;
    // The range is checked before the cast, which is undefined for a number that does not fit. A
    // fraction within the range is cut towards zero, so 2.7 gives 2.
    if (*number < least || *number > most) throw element.Invalid();
    return static_cast<int>(*number);
}

bool ReadFlag(Element element) {
    return Token(element) == "1" || Token(element) == "true";
}

// The file has numbers of its own for "no format".
SpanFormat ReadFormat(Element element, Unit fallback) {
    // A missing format reads as 0, which is no format's code, so it takes the fallback just as an
    // unknown number does. The fallback is neither elapsed nor estimated.
    return SpanFormat::FromCode(ReadInteger(element).value_or(0)).value_or(SpanFormat{fallback});
}

SpanFormat ReadDurationFormat(Element element, Unit fallback) {
    const SpanFormat format = ReadFormat(element, fallback);
    // A duration is held in minutes, and unlike a lag it has no predecessor of which it could be a
    // percentage.
    if (format.unit == Unit::Percent) throw element.Invalid();
    return format;
}

WorkingDay ReadDay(Element day) {
    WorkingDay shifts;
    const std::vector<Element> times = day["WorkingTimes"].Children("WorkingTime");
    const bool stated = !Token(day["DayWorking"]).empty();
    // DayWorking decides when it is given. Without it, a day is a working day only if it lists
    // working times.
    if (stated ? !ReadFlag(day["DayWorking"]) : times.empty()) return shifts;
    for (const Element time : times) {
        const std::optional<Seconds> from = Read(time["FromTime"], ParseTime);
        const std::optional<Seconds> to = Read(time["ToTime"], ParseTime);
        // A shift that ends at 00:00 ends at the close of the same day: 16:00 to 00:00 is stored
        // as 16:00 to 24:00. A shift that lacks either end is skipped.
        if (from && to) shifts.push_back({*from, *to == Seconds{0} ? chrono::days{1} : *to});
    }
    // A working day without a usable shift gets the standard hours, because an empty list would
    // make it a holiday.
    return shifts.empty() ? StandardWeek()[chrono::Monday.c_encoding()] : shifts;
}

void AddException(Element entry, Calendar& calendar) {
    const std::optional<Date> first = Read(entry["TimePeriod"]["FromDate"], ParseDate);
    if (!first) return;
    // A period without an end covers just its first day.
    const Date last = Read(entry["TimePeriod"]["ToDate"], ParseDate).value_or(*first);
    calendar.exceptions.push_back({*first, last, ReadDay(entry)});
}

// Whether an Exception covers every day of its period. One that recurs at longer intervals does
// not, and its days are known only from the WeekDay entries that repeat them.
bool IsUnbroken(Element exception) {
    constexpr int kDaily = 1;
    constexpr int kNoRecurrence = 9;
    const int type = ReadInteger(exception["Type"]).value_or(kDaily);
    const std::optional<Date> first = Read(exception["TimePeriod"]["FromDate"], ParseDate);
    const std::optional<Date> last = Read(exception["TimePeriod"]["ToDate"], ParseDate);
    // A daily exception with Period 2 takes in every other day, so a span of several days would
    // wrongly cover those between. A missing end is let through, since AddException copes with it.
    return !first || !last || DayOf(*first) == DayOf(*last) || type == kNoRecurrence ||
           (type == kDaily && ReadInteger(exception["Period"]).value_or(1) <= 1);
}

// Writes only what the source states over what the calendar already has, so a derived calendar
// keeps its base's name and days where it is silent. Exceptions are appended, and as the later
// entry holds, those of the derived calendar win over its base's.
void Overlay(Element source, Calendar& calendar) {
    if (!source["Name"].Text().empty()) calendar.name = source["Name"].Text();
    for (const Element day : source["WeekDays"].Children("WeekDay")) {
        const int type = ReadInteger(day["DayType"], 0, 7).value_or(0);
        if (type == 0) {
            AddException(day, calendar);
        } else {
            // DayType counts from 1 for Sunday and the week from 0, so type 2 is stored at index
            // 1, Monday.
            calendar.week.at(static_cast<std::size_t>(type - 1)) = ReadDay(day);
        }
    }
    for (const Element exception : source["Exceptions"].Children("Exception")) {
        if (IsUnbroken(exception)) AddException(exception, calendar);
    }
}

// Moves calendars into a schedule as they are asked for, each merged with those it is based on.
class Calendars {
public:
    Calendars(Element project, Schedule& schedule) : used_(schedule.calendars) {
        // Without a CalendarUID the first calendar in the file serves as the project's.
        std::optional<int> chosen = ReadInteger(project["CalendarUID"]);
        for (const Element calendar : project["Calendars"].Children("Calendar")) {
            const int uid = ReadInteger(calendar["UID"]).value_or(0);
            sources_.emplace(uid, calendar);
            if (!chosen) chosen = uid;
        }
        // When there is no calendar to choose, the schedule keeps the default one it was built
        // with, so the list is not left empty.
        if (!chosen || !sources_.contains(*chosen)) return;
        // The default has to go before the first Use, so that the project's calendar gets index 0.
        used_.clear();
        Use(*chosen);
    }

    // Nothing when the file has no such calendar.
    std::optional<std::size_t> Use(int uid) {
        if (!sources_.contains(uid)) return std::nullopt;
        // The size before the push is the index of the new calendar. A UID asked for again finds
        // its entry and is not merged twice.
        const auto [entry, is_new] = indexes_.emplace(uid, used_.size());
        if (is_new) used_.push_back(Merged(uid));
        return entry->second;
    }

private:
    Calendar Merged(int uid) const {
        // Follows the bases from the calendar upwards. The limit also ends a circle of calendars
        // that name one another, which would otherwise loop for ever.
        constexpr std::size_t kLongestChain = 8;
        std::vector<Element> chain;
        for (auto source = sources_.find(uid); source != sources_.end();) {
            chain.push_back(source->second);
            const Element base = source->second["BaseCalendarUID"];
            if (chain.size() > kLongestChain) throw base.Invalid();
            const int base_uid = ReadInteger(base).value_or(-1);
            // A base UID of 0 or less, a calendar that names itself and a base that is not in the
            // file all end the chain.
            source = base_uid > 0 && base_uid != source->first ? sources_.find(base_uid)
                                                               : sources_.end();
        }
        Calendar calendar;
        // Laid down from the outermost base to the calendar itself, so that the more specific one
        // has the last word.
        std::for_each(chain.rbegin(), chain.rend(), [&](Element e) { Overlay(e, calendar); });
        return calendar;
    }

    std::map<int, Element> sources_;
    std::map<int, std::size_t> indexes_;
    std::vector<Calendar>& used_;
};

// Parses without throwing, unlike Read. A text field with choices holds a position counted from 0,
// so "2" gives the third choice, and a position outside the list gives nothing.
std::optional<FieldValue> ParseValue(const Field& field, Element element) {
    const std::string_view text = Token(element);
    const std::optional<double> number = ParseNumber(text);
    switch (field.kind) {
        case Kind::Text:
            if (field.choices.empty()) return std::string(element.Text());
            if (!number || *number < 0 || *number >= static_cast<double>(field.choices.size())) {
                return std::nullopt;
            }
            return std::string(field.choices[static_cast<std::size_t>(*number)]);
        case Kind::Date:
            return ParseDate(text);
        case Kind::Flag:
            return ReadFlag(element) ? 1.0 : 0.0;
        case Kind::Cost:  // in hundredths
            // An amount of 12345 is kept as 123.45, and unreadable text counts as 0.
            return number.value_or(0) / 100;
        case Kind::Number:
        case Kind::Percentage:
            return number;
        default:
            // The remaining kinds are read as durations and kept in minutes.
            return ParseDuration(text);
    }
}

// Nothing is calculated from these values, so one that makes no sense is merely left out.
void Keep(const Field* field, Element element, Task& task) {
    if (!field || field->origin == Origin::Schedule) return;
    std::optional<FieldValue> value = ParseValue(*field, element);
    // A value equal to its kind's empty value is not stored, so a reader of the map has to take a
    // missing entry as empty.
    if (value && *value != EmptyValue(field->kind)) task.values[field->id] = std::move(*value);
}

void ReadKeptFields(Element source, Task& task) {
    for (const Element child : source.Children()) {
        if (child.Name() == "ExtendedAttribute") {
            Keep(FindField(ReadInteger(child["FieldID"]).value_or(0)), child["Value"], task);
        } else if (child.Name() == "Baseline") {
            // Builds the name that FindField looks up: number 0 has no digit in it, while number 3
            // with a part "Start" gives "Baseline3Start".
            const int number = ReadInteger(child["Number"]).value_or(0);
            const std::string prefix = "Baseline" + (number == 0 ? "" : std::to_string(number));
            for (const Element part : child.Children()) {
                Keep(FindField(prefix + std::string(part.Name())), part, task);
            }
        } else {
            // Other children are tried by name, and Keep ignores those that FindField does not
            // know.
            Keep(FindField(child.Name() == "SubprojectName" ? "Subproject File" : child.Name()),
                 child, task);
        }
    }
}

void ReadLinks(Element source, Unit unit, Task& task) {
    for (const Element link : source.Children("PredecessorLink")) {
        const std::optional<int> predecessor = ReadInteger(link["PredecessorUID"]);
        if (!predecessor) continue;
        Span lag{Read(link["LinkLag"], ParseNumber).value_or(0),
                 ReadFormat(link["LagFormat"], unit)};
        // The file counts a lag in tenths of a minute: 4800 becomes 480 minutes. A percentage is
        // taken as it stands.
        if (lag.format.unit != Unit::Percent) lag.amount /= 10;
        // The range keeps the cast within the four link types. A link that names none runs from
        // finish to start.
        const int type = ReadInteger(link["Type"], 0, 3).value_or(static_cast<int>(LinkType::FS));
        task.predecessors.push_back({*predecessor, static_cast<LinkType>(type), lag});
    }
}

// The task's Unique ID is 0 when the file gives none.
Task ReadTask(Element source, Unit unit, Calendars& calendars) {
    // A blank row keeps its place but nothing else, so the other elements are not even read.
    if (ReadFlag(source["IsNull"])) return {.blank = true};
    // Missing elements take defaults here. A task without a CalendarUID asks for -1, so that it
    // does not pick up calendar 0 by accident.
    Task task{.unique_id = ReadInteger(source["UID"], 0).value_or(0),
              .name = std::string(source["Name"].Text()),
              .outline_level = std::max(ReadInteger(source["OutlineLevel"]).value_or(1), 1),
              .external = ReadFlag(source["ExternalTask"]),
              .subproject = ReadFlag(source["IsSubproject"]),
              .marked_as_milestone = ReadFlag(source["Milestone"]),
              .duration = {Read(source["Duration"], ParseDuration).value_or(0),
                           ReadDurationFormat(source["DurationFormat"], unit)},
              .calendar = calendars.Use(ReadInteger(source["CalendarUID"]).value_or(-1)),
              .constraint =
                  static_cast<Constraint>(ReadInteger(source["ConstraintType"], 0, 7).value_or(0)),
              .constraint_date = Read(source["ConstraintDate"], ParseDate),
              .deadline = Read(source["Deadline"], ParseDate),
              .actual_start = Read(source["ActualStart"], ParseDate),
              .actual_finish = Read(source["ActualFinish"], ParseDate),
              .percent_complete = Read(source["PercentComplete"], ParseNumber).value_or(0)};
    if (ReadFlag(source["Estimated"])) task.duration.format.estimated = true;
    // An external task is scheduled in its own project.
    if (ReadFlag(source["Manual"]) || task.external) {
        task.manual_start = Read(source["Start"], ParseDate);
        // A finish without a start is ignored, because the manual start is what marks a task as
        // scheduled by hand.
        if (task.manual_start) task.manual_finish = Read(source["Finish"], ParseDate);
    }
    ReadLinks(source, unit, task);
    ReadKeptFields(source, task);
    return task;
}

// The tasks in the order of their IDs, with a blank row for each ID that the file passes over.
std::vector<Task> ReadRows(Element project, Unit unit, Calendars& calendars) {
    // Bounds the blank rows that one large ID can bring about below.
    constexpr int kMostRows = 400'000;
    // Sorts by ID and keeps tasks that share an ID in file order.
    std::multimap<std::size_t, Element> by_id;
    std::size_t id = 0;
    for (const Element task : project["Tasks"].Children("Task")) {
        const std::optional<int> given = ReadInteger(task["ID"], 0, kMostRows);
        // The project's own summary has ID 0, or UID 0 when no ID is given. It gets no row, since
        // the first row has ID 1.
        const bool is_project_summary = given ? *given == 0 : ReadInteger(task["UID"]) == 0;
        if (is_project_summary) continue;
        id = given ? static_cast<std::size_t>(*given) : id + 1;
        by_id.emplace(id, task);
    }
    std::vector<Task> tasks;
    tasks.reserve(by_id.size());
    for (const auto& [place, source] : by_id) {
        // With IDs 1, 2 and 5, two rows exist when 5 comes up. The list grows to four, two of them
        // blank, and the task lands at index 4, which is ID 5.
        if (tasks.size() + 1 < place) tasks.resize(place - 1, {.blank = true});
        tasks.push_back(ReadTask(source, unit, calendars));
    }
    return tasks;
}

// Drops the links that lead out of the file, and numbers the tasks that have no Unique ID.
void SettleIdentities(std::vector<Task>& tasks) {
    std::set<UniqueId> known;
    for (const Task& task : tasks) known.insert(task.unique_id);
    // 0 stands for "no Unique ID", so it is no valid target and links to it are dropped too.
    known.erase(0);
    UniqueId spare = 0;
    for (Task& task : tasks) {
        std::erase_if(task.predecessors,
                      [&](const Link& l) { return !known.contains(l.predecessor); });
        // The counter only climbs, so no number is handed out twice. With 1, 2 and 4 known, the
        // first unnumbered task gets 3 and the next gets 5. Blank rows stay at 0.
        while (!task.blank && task.unique_id == 0) {
            if (!known.contains(++spare)) task.unique_id = spare;
        }
    }
}

// For a file without a start date: the earliest start that a task gives, or else any Monday.
Date FallbackStart(Element project) {
    std::optional<Date> first;
    for (const Element task : project["Tasks"].Children("Task")) {
        const std::optional<Date> start = Read(task["Start"], ParseDate);
        if (start && (!first || start < first)) first = start;
    }
    return first.value_or(MakeDate(2024, 1, 1, 8));
}

Schedule ReadSettings(Element project) {
    Schedule schedule;
    const std::optional<Date> start = Read(project["StartDate"], ParseDate);
    schedule.start = start ? *start : FallbackStart(project);
    schedule.status_date = Read(project["StatusDate"], ParseDate);
    schedule.duration_unit = ReadDurationFormat(project["DurationFormat"], Unit::Days).unit;
    for (const auto& [name, setting] : {std::pair{"MinutesPerDay", &schedule.minutes_per_day},
                                        {"MinutesPerWeek", &schedule.minutes_per_week},
                                        {"DaysPerMonth", &schedule.days_per_month}}) {
        // Zero counts as missing and leaves the default, while a negative number throws.
        if (const int value = ReadInteger(project[name], 0).value_or(0)) *setting = value;
    }
    schedule.day_start = Read(project["DefaultStartTime"], ParseTime).value_or(schedule.day_start);
    schedule.day_end = Read(project["DefaultFinishTime"], ParseTime).value_or(schedule.day_end);
    for (const Element attribute : project["ExtendedAttributes"].Children("ExtendedAttribute")) {
        const Field* field = FindField(ReadInteger(attribute["FieldID"]).value_or(0));
        const std::string_view alias = attribute["Alias"].Text();
        if (field && !alias.empty()) schedule.aliases[field->id] = alias;
    }
    return schedule;
}

}  // namespace

Schedule ReadProjectXml(std::string text) {
    const XmlDocument document(std::move(text));
    const Element project = document.Top()["Project"];
    if (project.Name().empty()) throw Error(errors::kBadFileFormat, "The file is not Project XML.");
    Schedule schedule = ReadSettings(project);
    // Has to exist before the rows are read: it sets the project's calendar, and the tasks store
    // indexes into the list it fills.
    Calendars calendars(project, schedule);
    schedule.tasks = ReadRows(project, schedule.duration_unit, calendars);
    // Waits for the full list, because a link may point to a task further down.
    SettleIdentities(schedule.tasks);
    return schedule;
}

}  // namespace keldrin::standin::project
