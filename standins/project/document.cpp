/*
 * Applies callers' edits to one project and keeps its schedule in step with them. Write puts a
 * value either among the task's kept values or into the fields that drive the schedule; after the
 * latter, Recalculate works out the whole plan or, in manual calculation, the edited task. An edit
 * whose calculation fails is undone before the error goes on. The view hears of added and erased
 * rows before any calculation follows.
 */
#include "standins/project/document.h"

#include "standins/project/refusal.h"
#include "standins/project/scheduler.h"

namespace keldrin::standin::project {
namespace {

// Keeps type and date matched: a type without a date drops the old one, and a type that needs one
// takes the task's present finish or start if none is set.
void SetConstraintType(Task& task, Constraint type) {
    task.constraint = type;
    if (!TakesDate(type)) {
        task.constraint_date.reset();
    } else if (!task.constraint_date) {
        task.constraint_date = BindsFinish(type) ? task.timing.finish : task.timing.start;
    }
}

void SetConstraintDate(Task& task, std::optional<Date> date) {
    task.constraint_date = date;
    // Type and date already agree here, so the type stays. Otherwise a new date brings in a type
    // that can hold it, and a removed date frees the task from its constraint.
    if (date.has_value() == TakesDate(task.constraint)) return;
    task.constraint = date ? Constraint::StartNoEarlierThan : Constraint::AsSoonAsPossible;
}

void SetStart(Task& task, std::optional<Date> start) {
    if (!start) throw Refusal("A task must have a start.");
    if (task.manual_start) {
        task.manual_start = start;
        // A finish set by hand belonged to the old start, so it goes when the start moves.
        task.manual_finish.reset();
    } else {
        task.constraint = Constraint::StartNoEarlierThan;
        task.constraint_date = start;
    }
}

void SetDuration(Task& task, const Span& duration) {
    if (duration.amount < 0) throw Refusal("A duration must not be negative.");
    task.duration = duration;
    task.manual_finish.reset();
}

// Only a text can tell midnight from no time at all: it then has more numbers than a date has.
bool SpellsOutATime(const Variant& value) {
    // "5/3/2024" has three runs of digits and so no time, while "5/3/2024 0:00" has five.
    constexpr int kNumbersOfADate = 3;
    const auto* text = value.If<std::string>();
    if (!text) return false;
    int numbers = 0;
    for (bool in_number = false; const char c : *text) {
        const bool is_digit = c >= '0' && c <= '9';
        if (is_digit && !in_number) ++numbers;
        in_number = is_digit;
    }
    return numbers > kNumbersOfADate;
}

}  // namespace

// The members are built in the order of their declaration, which matters because the notation
// reads the plan's data and the view uses both. The options are held by reference and must outlive
// the document.
Document::Document(Schedule schedule, const Regional& regional, const Options& options)
    : options_(options),
      plan_(std::move(schedule)),
      notation_(regional, options, plan_.Data()),
      view_(plan_, notation_) {
    CalculateAll();
}

Row Document::RowOf(UniqueId task) const {
    if (const std::optional<Row> row = plan_.RowOf(task)) return *row;
    throw NoSuch("task with the Unique ID", std::to_string(task));
}

const Field& Document::FieldNamed(std::string_view name) const {
    return project::FieldNamed(name, plan_.Data().aliases);
}

std::string Document::Text(Row row, const Field& field) const {
    return notation_.Show(field.kind, field.ValueAt(plan_, row), plan_.TaskAt(row).duration.format);
}

void Document::Write(Row row, const Field& field, const Variant& value) {
    Task& task = plan_.TaskAt(row);
    if (field.origin != Origin::Schedule) return WriteKept(task, field, value);
    if (field.Index() == field::kName) {
        task.name = std::get<std::string>(notation_.Read(Kind::Text, value));
        return;
    }
    Task before = task;
    // This stands outside the try because the setters refuse a value before they change the task.
    // Only a failed calculation needs the copy put back.
    WriteScheduled(task, field, value);
    try {
        Recalculate(row);
    } catch (const Error&) {
        task = std::move(before);
        // The failed calculation covered the whole plan, so restoring this one task is not enough.
        if (options_.calculation != kManual) CalculateAll();
        throw;
    }
}

void Document::WriteKept(Task& task, const Field& field, const Variant& value) {
    // A formula that is set but not yet in use does not block writing.
    const auto formula = formulas_.find(field.id);
    if (formula != formulas_.end() && formula->second.in_use) {
        throw Refusal(field.name + " is calculated by a formula.");
    }
    task.values.insert_or_assign(field.id, notation_.Read(field.kind, value));
}

void Document::WriteScheduled(Task& task, const Field& field, const Variant& value) const {
    switch (field.Index()) {
        case field::kConstraintType:
            return SetConstraintType(task, ReadConstraint(value));
        case field::kConstraintDate:
            // The constraint held before this write decides whether a bare date means the start or
            // the end of the working day.
            return SetConstraintDate(task, ReadDate(value, BindsFinish(task.constraint)));
        case field::kDeadline:
            task.deadline = ReadDate(value, true);
            return;
        case field::kStart:
            return SetStart(task, ReadDate(value, false));
        case field::kDuration:
            return SetDuration(task, notation_.ReadSpan(value, plan_.Data().duration_unit));
        default:
            throw Refusal(field.name + " cannot be written.");
    }
}

std::optional<Date> Document::ReadDate(const Variant& value, bool is_finish) const {
    const FieldValue read = notation_.Read(Kind::Date, value);
    const auto* date = std::get_if<Date>(&read);
    if (!date) return std::nullopt;
    // A value that is not a text cannot spell out midnight, so midnight there counts as a date
    // without a time.
    if (*date != DayOf(*date) || SpellsOutATime(value)) return *date;
    return *date + (is_finish ? plan_.Data().day_end : plan_.Data().day_start);
}

Row Document::AddTask(std::string name) {
    const Row row = plan_.Append(std::move(name));
    // The view must know the row before the calculation, because a failure removes it again
    // through DeleteTask, which reports the erased rows to the view.
    view_.RowAppended();
    try {
        Recalculate(row);
    } catch (const Error&) {
        DeleteTask(row);
        throw;
    }
    Timing& timing = plan_.TaskAt(row).timing;
    if (options_.calculation == kManual) {
        timing.late_start = timing.start;
        timing.late_finish = timing.finish;
    }
    return row;
}

void Document::DeleteTask(Row row) {
    // The end of the branch has to be found while its tasks are still in the plan.
    const Row end = plan_.EndOfBranch(row);
    plan_.Erase(row, end);
    view_.RowsErased(row, end);
    if (options_.calculation != kManual) CalculateAll();
}

void Document::CalculateAll() {
    Calculate(plan_);
}

void Document::Recalculate(Row edited) {
    if (options_.calculation == kManual) {
        CalculateOne(plan_, edited);
    } else {
        CalculateAll();
    }
}

void Document::SetFormula(const Field& field, std::string_view formula) {
    if (field.origin != Origin::Custom) throw NoSuch("custom field", field.name);
    if (formula.empty()) {
        formulas_.erase(field.id);
        return;
    }
    // The next quote after the first must be the last character. A lone quote fails, as does a
    // text with a quote inside; "Late" in its quotes is stored without them.
    if (field.kind != Kind::Text || !formula.starts_with('"') ||
        formula.find('"', 1) != formula.size() - 1) {
        throw Refusal("The formula " + std::string(formula) + " is not understood.");
    }
    formulas_[field.id].result = formula.substr(1, formula.size() - 2);
}

void Document::UseFormula(const Field& field, bool use, bool in_summaries) {
    if (field.origin != Origin::Custom) throw NoSuch("custom field", field.name);
    if (!use) {
        formulas_.erase(field.id);
        return;
    }
    const auto formula = formulas_.find(field.id);
    if (formula == formulas_.end()) throw NoSuch("formula for", field.name);
    formula->second.in_use = true;
    for (Row row = 0; row < plan_.RowCount(); ++row) {
        // Summaries that are passed over keep the values they had.
        if (plan_.NodeAt(row).IsSummary() && !in_summaries) continue;
        std::map<FieldId, FieldValue>& values = plan_.TaskAt(row).values;
        values.erase(field.id);
        // An empty result leaves no entry, so the field reads as an unwritten one.
        if (!formula->second.result.empty()) values.emplace(field.id, formula->second.result);
    }
}

}  // namespace keldrin::standin::project
