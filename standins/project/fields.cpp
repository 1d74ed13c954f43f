/*
 * Holds the table of task fields and works out their values from the plan. The table is built
 * once, on first use, and is then searched by constant or by a simplified form of the name.
 * Field::ValueAt takes a value kept in the task where the field allows one, then the field's
 * derive function, then the empty value of its kind. Many derive functions read other fields
 * through At, so a field built on others follows their kept values as well as the schedule.
 */
#include "standins/project/fields.h"

#include <algorithm>
#include <unordered_map>

#include "common/text.h"
#include "standins/project/refusal.h"
#include "standins/project/scheduler.h"

namespace keldrin::standin::project {
namespace {

using enum field::Index;
using field::Index;
using Derive = FieldValue (*)(const Plan&, Row);

// Value must be the type that the field really holds, because std::get throws for another. Fields
// that hold numbers are never empty, but a date can be, so a date that may be missing has to be
// tested first, as DateVariance does with the baseline.
template <class Value>
Value At(Index index, const Plan& plan, Row row) {
    return std::get<Value>(FieldAt(index).ValueAt(plan, row));
}

FieldValue ToValue(const std::optional<Date>& date) {
    return date ? FieldValue(*date) : FieldValue();
}
// Flags and whole numbers come through here too, so a flag is held as 1 or 0 and At<double> can
// read an ID.
FieldValue ToValue(double number) {
    return number;
}
FieldValue ToValue(const std::string& text) {
    return text;
}

// The member is a template argument, so each use becomes a plain function whose address fits
// Derive. A capturing lambda would not fit.
template <auto kMember>
FieldValue OfTask(const Plan& plan, Row row) {
    return ToValue(plan.TaskAt(row).*kMember);
}

template <auto kMember>
FieldValue OfTiming(const Plan& plan, Row row) {
    return ToValue(plan.TaskAt(row).timing.*kMember);
}

// An unwritten number counts as 0. A duration of 480 minutes with no baseline duration therefore
// shows a variance of 480.
template <Index kFirst, Index kSecond>
FieldValue Difference(const Plan& plan, Row row) {
    return At<double>(kFirst, plan, row) - At<double>(kSecond, plan, row);
}

template <Index kPart, Index kWhole, int kScale = 1>
FieldValue Ratio(const Plan& plan, Row row) {
    const auto whole = At<double>(kWhole, plan, row);
    // A whole of 0 gives 0 rather than a division by zero. With 50 for the part and 40 for the
    // whole the result is 1.25, and a scale of 100 would make it 125.
    return whole == 0 ? 0.0 : At<double>(kPart, plan, row) / whole * kScale;
}

template <Index kDate, Index kBaseline>
FieldValue DateVariance(const Plan& plan, Row row) {
    const FieldValue baseline = FieldAt(kBaseline).ValueAt(plan, row);
    // Without a baseline there is nothing to slip from, so the variance is 0. This differs from
    // Difference, where a missing baseline counts as 0 and the full amount remains.
    if (!std::holds_alternative<Date>(baseline)) return 0.0;
    const WorkingTime& time = plan.WorkingTimeOf(row);
    // The slip is measured in working time, so nights and days off do not add to it. It is
    // positive when the date lies after the baseline; 28800 seconds of work become 480 minutes.
    const Seconds slip =
        time.WorkAt(At<Date>(kDate, plan, row)) - time.WorkAt(std::get<Date>(baseline));
    return static_cast<double>(slip.count()) / 60;
}

// The linked tasks, each named by the field `kLabel`.
template <auto kEdges, Index kLabel>
FieldValue LinkList(const Plan& plan, Row row) {
    std::vector<std::string> entries;
    for (const Edge& edge : plan.NodeAt(row).*kEdges) {
        // The WBS is a text and the other labels are numbers. Only the chosen branch runs, which
        // matters because At would throw on the wrong type. Links to rows 2 and 4 by ID give "3,5"
        // when their suffixes are empty.
        const std::string label =
            kLabel == kWbs ? At<std::string>(kLabel, plan, edge.other)
                           : std::to_string(RoundToInteger(At<double>(kLabel, plan, edge.other)));
        entries.push_back(label + LinkSuffix(plan.Data(), edge.type, edge.lag));
    }
    return Join(entries, ",");
}

FieldValue OutlineNumber(const Plan& plan, Row row) {
    std::vector<std::string> positions;
    // The climb goes from the task up to its top level, so the positions arrive innermost first
    // and must be reversed. The second task under the third top-level task collects 2, then 3, and
    // reads "3.2".
    for (std::optional<Row> level = row; level; level = plan.NodeAt(*level).parent) {
        positions.push_back(std::to_string(plan.NodeAt(*level).outline_position));
    }
    std::ranges::reverse(positions);
    return Join(positions, ".");
}

// A task of 960 minutes that is 25 percent complete has 240 actual minutes.
double ActualMinutes(const Task& task) {
    return task.duration.amount * task.percent_complete / 100;
}

// The order of the tests matters: a finished task is complete whatever its dates say, and only a
// task that has started by the status date can be late. The project's start stands in for a
// missing status date.
FieldValue Status(const Plan& plan, Row row) {
    const Task& task = plan.TaskAt(row);
    if (task.actual_finish) return "Complete";
    const Date today = plan.Data().status_date.value_or(plan.Data().start);
    if (task.timing.start > today) return "Future Task";
    const WorkingTime& scale = plan.ScaleOf(row, task.duration);
    // Work is due only up to the beginning of the status day, so that day itself does not count
    // against the task.
    const Seconds due = scale.WorkAt(DayOf(today)) - scale.WorkAt(task.timing.start);
    // Minutes are turned into seconds to match the work due. If 28800 seconds are due on a task of
    // 960 minutes, 25 percent gives 14400 and is late, while 50 percent gives exactly 28800 and is
    // on schedule.
    return ActualMinutes(task) * 60 < static_cast<double>(due.count()) ? "Late" : "On Schedule";
}

FieldValue HyperlinkHref(const Plan& plan, Row row) {
    const auto place = At<std::string>(kHyperlinkSubAddress, plan, row);
    // The mark "#" is added only when there is a place inside the target, so an address alone
    // stays as it is.
    return At<std::string>(kHyperlinkAddress, plan, row) + (place.empty() ? "" : "#" + place);
}

// Both the stored names and the name asked for must pass through here, or they will not match.
// "Percent Complete" and "% Complete" both become "%complete". Blanks go first, so that "Per Cent"
// is recognized too.
std::string Key(std::string_view name) {
    std::string key = AsciiLower(name);
    std::erase(key, ' ');
    constexpr std::string_view kWord = "percent";
    if (const auto place = key.find(kWord); place != key.npos) {
        key.replace(place, kWord.size(), "%");
    }
    return key;
}

// Both maps are filled in the constructor and not changed afterwards. References to the fields
// stay valid even while the table grows, because an unordered_map does not move its elements when
// it rehashes.
class FieldTable {
public:
    FieldTable() {
        AddScheduleFields();
        AddOutlineAndLinkFields();
        AddWorkAndCostFields();
        AddOtherKeptFields();
        AddBaselines();
        AddCustomFields();
    }

    const Field* Find(FieldId id) const {
        const auto found = by_id_.find(id);
        return found == by_id_.end() ? nullptr : &found->second;
    }

    const Field* Find(std::string_view name) const {
        const auto found = by_key_.find(Key(name));
        return found == by_key_.end() ? nullptr : Find(found->second);
    }

private:
    struct Entry {
        int index;
        const char* name;
        Derive derive = nullptr;
    };
    // `count` fields of a numbered family, `step` indexes apart.
    struct Run {
        int first;
        int count;
        int step = 1;
    };

    Field& Add(int index, const std::string& name, Kind kind, Origin origin, Derive derive = {}) {
        const FieldId id = kTaskFieldBase + index;
        // On a repeated name the first field keeps it, whereas a repeated index would replace the
        // earlier field below. Each index and each simplified name should therefore be given once.
        by_key_.emplace(Key(name), id);
        return by_id_[id] = {id, name, kind, origin, derive};
    }

    void Add(Origin origin, Kind kind, std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.index, entry.name, kind, origin, entry.derive);
    }

    void AddFamily(const std::string& prefix, const std::string& suffix, Kind kind, Origin origin,
                   std::initializer_list<Run> runs) {
        // The numbering runs on from one run to the next, since a family's indexes need not lie
        // together.
        int number = 0;
        for (const Run& run : runs) {
            for (int i = 0; i < run.count; ++i) {
                Add(run.first + i * run.step, prefix + std::to_string(++number) + suffix, kind,
                    origin);
            }
        }
    }

    void AddScheduleFields();
    void AddOutlineAndLinkFields();
    void AddWorkAndCostFields();
    void AddOtherKeptFields();
    void AddBaselines();
    void AddCustomFields();

    std::unordered_map<FieldId, Field> by_id_;
    std::unordered_map<std::string, FieldId> by_key_;
};

void FieldTable::AddScheduleFields() {
    Add(Origin::Schedule, Kind::Date,
        {{kStart, "Start", OfTiming<&Timing::start>},
         {kFinish, "Finish", OfTiming<&Timing::finish>},
         {37, "Early Start", OfTiming<&Timing::start>},
         {38, "Early Finish", OfTiming<&Timing::finish>},
         {39, "Late Start", OfTiming<&Timing::late_start>},
         {kLateFinish, "Late Finish", OfTiming<&Timing::late_finish>},
         {kActualStart, "Actual Start", OfTask<&Task::actual_start>},
         {kActualFinish, "Actual Finish", OfTask<&Task::actual_finish>},
         {kConstraintDate, "Constraint Date", OfTask<&Task::constraint_date>},
         {kDeadline, "Deadline", OfTask<&Task::deadline>}});
    Add(Origin::Schedule, Kind::Duration,
        {{21, "Free Slack", [](const Plan& p, Row r) { return ToValue(FreeSlack(p, r)); }},
         {kTotalSlack, "Total Slack", OfTiming<&Timing::total_slack>},
         {438, "Start Slack", OfTiming<&Timing::start_slack>},
         {439, "Finish Slack", OfTiming<&Timing::finish_slack>},
         {30, "Duration Variance", Difference<kDuration, kBaselineDuration>},
         {45, "Start Variance", DateVariance<kStart, kBaselineStart>},
         {46, "Finish Variance", DateVariance<kFinish, kBaselineFinish>}});
    Add(Origin::Schedule, Kind::OwnDuration,
        {{kDuration, "Duration",
          [](const Plan& p, Row r) { return ToValue(p.TaskAt(r).duration.amount); }},
         {kActualDuration, "Actual Duration",
          [](const Plan& p, Row r) { return ToValue(ActualMinutes(p.TaskAt(r))); }},
         {31, "Remaining Duration", Difference<kDuration, kActualDuration>}});
    Add(kPercentComplete, "% Complete", Kind::Percentage, Origin::Schedule,
        OfTask<&Task::percent_complete>);
    Add(543, "Status", Kind::Text, Origin::Schedule, Status);
    Add(kConstraintType, "Constraint Type", Kind::Text, Origin::Schedule, [](const Plan& p, Row r) {
        return FieldValue(std::string(ConstraintName(p.TaskAt(r).constraint)));
    });
    Add(19, "Critical", Kind::Flag, Origin::Schedule, [](const Plan& p, Row r) {
        // A finished task is not critical, whatever its slack. Negative slack counts as critical
        // just as zero does.
        return ToValue(!p.TaskAt(r).actual_finish && p.TaskAt(r).timing.total_slack <= 0);
    });
    Add(24, "Milestone", Kind::Flag, Origin::Schedule, [](const Plan& p, Row r) {
        return ToValue(p.TaskAt(r).marked_as_milestone || p.TaskAt(r).duration.amount == 0);
    });
    Add(kTaskCalendar, "Task Calendar", Kind::Text, Origin::Schedule, [](const Plan& p, Row r) {
        // The task holds a position in the project's list of calendars, or nothing when it has no
        // calendar of its own.
        const std::optional<std::size_t> calendar = p.TaskAt(r).calendar;
        return FieldValue(calendar ? p.Data().calendars[*calendar].name : "None");
    });
}

void FieldTable::AddOutlineAndLinkFields() {
    Add(Origin::Schedule, Kind::Number,
        {{kId, "ID", [](const Plan&, Row r) { return ToValue(static_cast<double>(r + 1)); }},
         {kUniqueId, "Unique ID", OfTask<&Task::unique_id>},
         {85, "Outline Level", OfTask<&Task::outline_level>}});
    Add(Origin::Schedule, Kind::Text,
        {{kName, "Name", OfTask<&Task::name>},
         {84, "Project", [](const Plan& p, Row) { return ToValue(p.Data().name); }},
         {102, "Outline Number", OutlineNumber},
         {47, "Predecessors", LinkList<&Node::predecessors, kId>},
         {48, "Successors", LinkList<&Node::successors, kId>},
         {kUniqueIdPredecessors, "Unique ID Predecessors",
          LinkList<&Node::predecessors, kUniqueId>},
         {kUniqueIdSuccessors, "Unique ID Successors", LinkList<&Node::successors, kUniqueId>},
         {449, "WBS Predecessors", LinkList<&Node::predecessors, kWbs>},
         {450, "WBS Successors", LinkList<&Node::successors, kWbs>}});
    // The outline number shows only until a WBS is written; the written text then wins in ValueAt.
    Add(kWbs, "WBS", Kind::Text, Origin::Kept, OutlineNumber);
    Add(kSummary, "Summary", Kind::Flag, Origin::Schedule,
        [](const Plan& p, Row r) { return ToValue(p.NodeAt(r).IsSummary()); });
}

// There are no resources, so work and cost are what the file says.
void FieldTable::AddWorkAndCostFields() {
    Add(Origin::Kept, Kind::Work,
        {{kWork, "Work"},
         {2, "Actual Work"},
         {4, "Remaining Work"},
         {163, "Overtime Work"},
         {164, "Actual Overtime Work"},
         {165, "Remaining Overtime Work"},
         {166, "Regular Work"}});
    Add(Origin::Kept, Kind::Cost,
        {{kCost, "Cost"},
         {7, "Actual Cost"},
         {8, "Fixed Cost"},
         {10, "Remaining Cost"},
         {kBcwp, "BCWP"},
         {kBcws, "BCWS"},
         {kAcwp, "ACWP"},
         {168, "Overtime Cost"},
         {169, "Actual Overtime Cost"},
         {170, "Remaining Overtime Cost"},
         {441, "VAC"},
         {541, "EAC"}});
    // The variances and ratios that follow look up their parts when they are read, so the order in
    // which fields are added makes no difference to them.
    Add(3, "Work Variance", Kind::Work, Origin::Schedule, Difference<kWork, kBaselineWork>);
    Add(Origin::Schedule, Kind::Cost,
        {{9, "Cost Variance", Difference<kCost, kBaselineCost>},
         {kSv, "SV", Difference<kBcwp, kBcws>},
         {kCv, "CV", Difference<kBcwp, kAcwp>}});
    Add(Origin::Schedule, Kind::Number,
        {{537, "CPI", Ratio<kBcwp, kAcwp>}, {538, "SPI", Ratio<kBcwp, kBcws>}});
    Add(Origin::Schedule, Kind::Percentage,
        {{539, "CV%", Ratio<kCv, kBcwp, 100>}, {540, "SV%", Ratio<kSv, kBcws, 100>}});
    Add(200, "Fixed Cost Accrual", Kind::Text, Origin::Kept, [](const Plan&, Row) {
        return FieldValue("Prorated");
    }).choices = {"", "Start", "End", "Prorated"};
}

void FieldTable::AddOtherKeptFields() {
    Add(Origin::Kept, Kind::Text,
        {{15, "Notes"},
         {26, "Subproject File"},
         {49, "Resource Names"},
         {50, "Resource Initials"},
         {112, "Contact"},
         {113, "Resource Group"},
         {205, "Indicators"},
         {217, "Hyperlink"},
         {kHyperlinkAddress, "Hyperlink Address"},
         {kHyperlinkSubAddress, "Hyperlink SubAddress"},
         {220, "Hyperlink Href", HyperlinkHref},
         {367, "Assignment Units"},
         {451, "Resource Type"}});
    Add(Origin::Kept, Kind::Date,
        {{99, "Resume"}, {100, "Stop"}, {369, "Preleveled Start"}, {370, "Preleveled Finish"}});
    Add(Origin::Kept, Kind::Flag,
        {{98, "Linked Fields"}, {110, "Confirmed"}, {129, "Recurring"}, {225, "Overallocated"}});
    Add(Origin::Kept, Kind::Number,
        {{25, "Priority", [](const Plan&, Row) { return FieldValue(500.0); }},
         {97, "Objects"},
         {542, "TCPI"}});
    Add(Origin::Kept, Kind::Percentage,
        {{33, "% Work Complete"}, {kPhysicalPercentComplete, "Physical % Complete"}});
    Add(366, "Assignment Delay", Kind::Duration, Origin::Kept);
    Add(128, "Type", Kind::Text, Origin::Kept, [](const Plan&, Row) {
        return FieldValue("Fixed Units");
    }).choices = {"Fixed Units", "Fixed Duration", "Fixed Work"};
}

void FieldTable::AddBaselines() {
    const auto add = [&](const std::string& suffix, Kind kind, int index, int first_numbered) {
        Add(index, "Baseline" + suffix, kind, Origin::Kept);
        // The numbered baselines lie 11 indexes apart in two runs of five. For " Start" with 482,
        // Baseline1 to Baseline5 take 482 to 526, and Baseline6 begins the second run at 544. The
        // baseline without a number has an index of its own.
        AddFamily("Baseline", suffix, kind, Origin::Kept,
                  {{first_numbered, 5, 11}, {first_numbered + 62, 5, 11}});
    };
    add(" Start", Kind::Date, kBaselineStart, 482);
    add(" Finish", Kind::Date, kBaselineFinish, 483);
    add(" Cost", Kind::Cost, kBaselineCost, 484);
    add(" Work", Kind::Work, kBaselineWork, 485);
    add(" Duration", Kind::Duration, kBaselineDuration, 487);
}

void FieldTable::AddCustomFields() {
    const auto add = [&](const std::string& name, Kind kind, std::initializer_list<Run> runs) {
        AddFamily(name, "", kind, Origin::Custom, runs);
    };
    // Three runs make thirty fields: Text1 to Text6 at 51 to 66 in steps of 3, Text7 to Text10 at
    // 67 to 70, and Text11 to Text30 at 317 to 336. The last agrees with kText30. The steps leave
    // room for the Start and Finish families in between.
    add("Text", Kind::Text, {{51, 6, 3}, {67, 4}, {317, 20}});
    add("Start", Kind::Date, {{52, 5, 3}, {282, 5, 2}});
    add("Finish", Kind::Date, {{53, 5, 3}, {283, 5, 2}});
    add("Date", Kind::Date, {{265, 10}});
    add("Flag", Kind::Flag, {{72, 10}, {292, 10}});
    add("Number", Kind::Number, {{87, 5}, {302, 15}});
    add("Duration", Kind::Duration, {{103, 3}, {275, 7}});
    add("Cost", Kind::Cost, {{106, 3}, {258, 7}});
    add("Outline Code", Kind::Text, {{416, 10, 2}});
}

const FieldTable& Fields() {
    // No derive function may run while the table is being built, because FieldAt would enter the
    // initialization of this static a second time.
    static const FieldTable table;
    return table;
}

}  // namespace

FieldValue Field::ValueAt(const Plan& plan, Row row) const {
    if (origin != Origin::Schedule) {
        const std::map<FieldId, FieldValue>& values = plan.TaskAt(row).values;
        // An entry counts even when it holds an empty value, so a kept date that was cleared does
        // not fall back to the derive function.
        if (const auto found = values.find(id); found != values.end()) return found->second;
    }
    return derive ? derive(plan, row) : EmptyValue(kind);
}

FieldValue EmptyValue(Kind kind) {
    // A missing date is the empty variant, neither a text nor a number, and readers must test for
    // it.
    if (kind == Kind::Date) return {};
    return kind == Kind::Text ? FieldValue("") : FieldValue(0.0);
}

const Field* FindField(std::string_view name) {
    return Fields().Find(name);
}

const Field* FindField(FieldId id) {
    return Fields().Find(id);
}

const Field& FieldNamed(std::string_view name, const std::map<FieldId, std::string>& aliases) {
    // The published names come first, so an alias cannot hide a field. If two fields share an
    // alias, the one with the lower constant is found, as the map is in that order.
    if (const Field* field = FindField(name)) return *field;
    for (const auto& [id, alias] : aliases) {
        if (Key(alias) == Key(name)) return FieldWithId(id);
    }
    throw NoSuch("task field", name);
}

const Field& FieldWithId(FieldId id) {
    if (const Field* field = FindField(id)) return *field;
    throw NoSuch("task field", std::to_string(id));
}

}  // namespace keldrin::standin::project
