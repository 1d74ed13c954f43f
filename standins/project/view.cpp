/*
 * Keeps what a project window shows: its views, tables and filters, the order of the rows, and the
 * selection. Sorting sets order_, filtering sets passes_, and LayOut combines them with the
 * summary switch into lines_ and its inverse line_of_. Lines hold Unique IDs and are turned back
 * into rows through the plan. The view keeps its own arrays per row, so RowAppended and RowsErased
 * must follow each such change of the plan.
 */
#include "standins/project/view.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <ranges>

#include "common/text.h"
#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

constexpr std::int32_t kGanttChart = 1;
constexpr std::int32_t kTaskSheet = 5;
constexpr std::int32_t kResourceSheet = 7;
constexpr std::int32_t kTaskUsage = 14;

// Names match without regard to ASCII case or to ampersands, so "&Gantt chart" finds "Gantt
// Chart".
std::string Plain(std::string_view name) {
    std::string plain = AsciiLower(name);
    std::erase(plain, '&');
    return plain;
}

auto Search(auto& items, std::string_view name) {
    return std::ranges::find(items, Plain(name), [](const auto& item) { return Plain(item.name); });
}

auto& Named(auto& items, std::string_view what, std::string_view name) {
    const auto found = Search(items, name);
    if (found == items.end()) throw NoSuch(what, name);
    return *found;
}

// A replaced item keeps its place in the list but takes the new spelling of the name. A new one
// may make the vector reallocate, so references to items must not be kept across this call.
template <class Item>
void Store(std::vector<Item>& items, Item item, bool overwrite) {
    if (item.name.empty()) throw Refusal("A name must not be empty.");
    const auto found = Search(items, item.name);
    if (found == items.end()) return items.push_back(std::move(item));
    if (!overwrite) throw Refusal("\"" + item.name + "\" exists already.");
    *found = std::move(item);
}

std::vector<Table> StandardTables() {
    const auto table = [](const char* name, std::initializer_list<const char*> fields) {
        // Each standard table starts with the ID and the name, so its column 0 always exists.
        Table made{name, {&FieldAt(field::kId), &FieldAt(field::kName)}};
        for (const char* field : fields) made.columns.push_back(&FieldNamed(field));
        return made;
    };
    return {table("Entry", {"Duration", "Start", "Finish", "Predecessors", "Resource Names"}),
            table("Schedule", {"Start", "Finish", "Late Start", "Late Finish", "Total Slack"}),
            table("Tracking", {"Actual Start", "Actual Finish", "% Complete"}),
            table("Usage", {"Work", "Duration", "Start", "Finish"})};
}

std::vector<Filter> StandardFilters(const Notation& notation) {
    const auto filter = [&](const char* name, const char* field, const char* test,
                            const char* value) {
        return Filter{name, {{Condition(FieldNamed(field), test, value, notation)}}, true};
    };
    return {Filter{"All Tasks"},
            filter("Completed Tasks", "% Complete", "equals", "100%"),
            filter("Critical", "Critical", "equals", "Yes"),
            filter("Incomplete Tasks", "% Complete", "does not equal", "100%"),
            filter("Milestones", "Milestone", "equals", "Yes"),
            filter("Summary Tasks", "Summary", "equals", "Yes")};
}

std::vector<Row> AllRows(const Plan& plan) {
    std::vector<Row> rows(plan.RowCount());
    std::iota(rows.begin(), rows.end(), Row{0});
    return rows;
}

// Puts each task under its summary, keeping the order of siblings.
std::vector<Row> InOutline(const Plan& plan, const std::vector<Row>& sorted) {
    // Both are filled backwards, as the walk takes from the back.
    std::vector<std::vector<Row>> children(plan.RowCount());
    // Used as a stack. Suppose row 0 has the children 1 and 2, row 3 stands alone, and the sorted
    // order is 3, 2, 0, 1. Filling backwards leaves 0, 3 here and 1, 2 under row 0. The walk takes
    // 3, then 0, then 2 and 1.
    std::vector<Row> waiting;
    for (const Row row : sorted | std::views::reverse) {
        const std::optional<Row> parent = plan.NodeAt(row).parent;
        (parent ? children[*parent] : waiting).push_back(row);
    }
    std::vector<Row> rows;
    while (!waiting.empty()) {
        rows.push_back(waiting.back());
        waiting.pop_back();
        // Children go on top of the stack, so a whole branch is written before the next sibling of
        // its summary.
        waiting.insert(waiting.end(), children[rows.back()].begin(), children[rows.back()].end());
    }
    return rows;
}

// Blank rows keep their places in the order of the IDs, and come last in any other.
std::vector<Row> SortedRows(const Plan& plan, const Notation& notation,
                            const std::vector<SortKey>& keys, bool keep_outline) {
    std::vector<Row> rows = AllRows(plan);
    // The rows already stand in the order of their IDs, and as no two IDs are equal, further keys
    // could not change anything. The list of keys must not be empty.
    if (keys.front().field->Index() == field::kId && keys.front().ascending) return rows;

    const auto blanks = std::stable_partition(rows.begin(), rows.end(),
                                              [&](Row row) { return !plan.TaskAt(row).blank; });
    // Indexed by row and not by position, so the values stay valid while the rows are being moved.
    std::vector<FieldValue> values(plan.RowCount());
    // The last key is sorted first. Each stable sort keeps the earlier order among equals, so with
    // the keys Finish and Name, tasks with the same finish end up ordered by name.
    for (const SortKey& key : keys | std::views::reverse) {
        std::for_each(rows.begin(), blanks,
                      [&](Row row) { values[row] = key.field->ValueAt(plan, row); });
        const auto precedes = [&](Row a, Row b) {
            const int order = notation.Compare(values[a], values[b]);
            // A descending key swaps the comparison instead of reversing the result, which would
            // also reverse the order of equal rows.
            return key.ascending ? order < 0 : order > 0;
        };
        if (!std::is_sorted(rows.begin(), blanks, precedes)) {
            std::stable_sort(rows.begin(), blanks, precedes);
        }
    }
    return keep_outline ? InOutline(plan, rows) : rows;
}

}  // namespace

View::View(const Plan& plan, const Notation& notation)
    : plan_(plan),
      notation_(notation),
      views_{{"Gantt Chart", kGanttChart, "Entry"},
             {"Tracking Gantt", kGanttChart, "Entry"},
             {"Task Sheet", kTaskSheet, "Entry"},
             {"Task Usage", kTaskUsage, "Usage"},
             {"Resource Sheet", kResourceSheet, "Entry"}},
      tables_(StandardTables()),
      filters_(StandardFilters(notation)),
      order_(AllRows(plan)),
      passes_(plan.RowCount(), true) {
    // Must be filled before LayOut, which copies these entries into the lines. A blank row has no
    // ID.
    for (const Task& task : plan.Data().tasks) {
        entry_of_.push_back(task.blank ? std::nullopt : std::optional(task.unique_id));
    }
    LayOut();
}

const ViewDefinition& View::ViewNamed(std::string_view name) const {
    return Named(views_, "view", name);
}

const Filter& View::FilterNamed(std::string_view name) const {
    return Named(filters_, "filter", name);
}

const Table& View::TableNamed(std::string_view name) const {
    return Named(tables_, "table", name);
}

void View::Define(Filter filter, bool overwrite) {
    Store(filters_, std::move(filter), overwrite);
}

void View::Define(Table table, bool overwrite) {
    Store(tables_, std::move(table), overwrite);
    // The replaced table may be the current one and have fewer columns, and ActiveColumn does not
    // check its index.
    column_ = 0;
}

void View::ApplyTable(std::string_view name) {
    display_.table = TableNamed(name).name;
    // The view remembers its table: after "Usage" is applied in one view, leaving that view and
    // coming back shows "Usage" again.
    Search(views_, display_.view)->table = display_.table;
    column_ = 0;
}

void View::ApplyView(std::string_view name) {
    const ViewDefinition& view = ViewNamed(name);
    display_.view = view.name;
    display_.table = view.table;
    column_ = 0;
    LayOut();
}

void View::ApplyFilter(std::string_view name) {
    const Filter& filter = FilterNamed(name);
    // The filter is evaluated once, here. Later edits to tasks do not show or hide lines until a
    // filter is applied again.
    passes_ = filter.Evaluate(plan_, notation_);
    display_.filter = filter.name;
    LayOut();
}

void View::Sort(const std::vector<SortKey>& keys, bool keep_outline) {
    order_ = SortedRows(plan_, notation_, keys, keep_outline);
    display_.sort_keys.clear();
    for (const SortKey& key : keys) display_.sort_keys.push_back(key.field->name);
    LayOut();
}

void View::ShowSummaries(bool show) {
    display_.summaries_shown = show;
    LayOut();
}

// A line below the last one is accepted and simply has no task. Only a negative one is refused,
// before anything changes.
void View::SelectLine(std::int64_t line) {
    if (line < 0) throw Refusal("There is no row above the first.");
    line_ = static_cast<std::size_t>(line);
    sheet_selected_ = false;
}

void View::SelectCell(std::int64_t line, const Field& column) {
    const std::vector<const Field*>& columns = TableNamed(display_.table).columns;
    // Columns are compared by address, so the field passed must be the same object that the table
    // points to.
    const auto found = std::ranges::find(columns, &column);
    if (found == columns.end()) throw NoSuch("column", column.name);
    // Comes before column_ is set, so a refused line leaves the whole selection as it was.
    SelectLine(line);
    column_ = static_cast<std::size_t>(found - columns.begin());
}

void View::SelectSheet() {
    line_ = 0;
    sheet_selected_ = true;
}

void View::GoTo(Row row) {
    if (row >= line_of_.size() || line_of_[row] == kHidden) {
        throw Refusal("The view shows no task with that ID.");
    }
    SelectLine(static_cast<std::int64_t>(line_of_[row]));
}

bool View::Find(const Condition& condition, bool downwards) {
    const auto try_row = [&](std::optional<Row> row) {
        if (!row || !condition.Holds(plan_, *row, notation_)) return false;
        GoTo(*row);
        return true;
    };
    // Such a condition can hold for one task at most, so the lines need not be walked. The
    // candidate is still tested, as the condition may ask for more.
    if (condition.Demands(field::kId) || condition.Demands(field::kUniqueId)) {
        return try_row(OnlyCandidate(condition));
    }
    // All lines below the last task count as one, so that the search comes round.
    const std::size_t circle = lines_->size() + 1;
    const std::size_t start = std::min(line_, lines_->size());
    for (std::size_t step = 1; step <= circle; ++step) {
        if (try_row(RowOn((start + (downwards ? step : circle - step)) % circle))) return true;
    }
    return false;
}

// The one shown task that can meet a demand for an ID or a Unique ID.
std::optional<Row> View::OnlyCandidate(const Condition& condition) const {
    const std::optional<double> id = condition.Demands(field::kId);
    const double number = id ? *id : *condition.Demands(field::kUniqueId);
    // The range check keeps the conversion defined; anything outside becomes 0, which is no valid
    // ID.
    const auto whole = static_cast<UniqueId>(
        number > 0 && number <= std::numeric_limits<UniqueId>::max() ? number : 0);
    // ID 7 is row 6. For 0 the subtraction gives -1, which compares as a huge unsigned number and
    // fails the bound below.
    const std::optional<Row> row = id ? static_cast<Row>(whole - 1) : plan_.RowOf(whole);
    return row && *row < line_of_.size() ? RowOn(line_of_[*row]) : std::nullopt;
}

std::optional<Row> View::RowOn(std::size_t line) const {
    if (line >= lines_->size() || !(*lines_)[line]) return std::nullopt;
    return plan_.RowOf(*(*lines_)[line]);
}

std::optional<Row> View::ActiveRow() const {
    return RowOn(line_);
}

const Field& View::ActiveColumn() const {
    return *TableNamed(display_.table).columns[column_];
}

TaskList View::Selection() const {
    if (sheet_selected_) return Lines();
    // Shares the lines instead of copying them. Below the last line the count is 0, so the list is
    // empty.
    return {lines_, line_, line_ < lines_->size() ? 1U : 0U};
}

// Call it once the plan holds the new task as its last row. The task is shown at the end whatever
// the filter and the sort order, until the next LayOut or Sort.
void View::RowAppended() {
    order_.push_back(order_.size());
    passes_.push_back(true);
    entry_of_.emplace_back(plan_.TaskAt(order_.back()).unique_id);
    line_of_.push_back(kHidden);
    AddLine(order_.back());
}

// Takes the rows from first up to but not including end, after the plan has dropped them, as
// LayOut reads the plan by the new numbers. Erasing rows 2 and 3 (first 2, end 4) turns row 5 into
// row 3.
void View::RowsErased(Row first, Row end) {
    std::erase_if(order_, [&](Row row) { return row >= first && row < end; });
    for (Row& row : order_) {
        if (row >= end) row -= end - first;
    }
    EraseRows(passes_, first, end);
    EraseRows(entry_of_, first, end);
    const std::int64_t line = ActiveLine();
    LayOut();
    SelectLine(line);
}

void View::AddLine(Row row) {
    line_of_[row] = lines_->size();
    lines_->push_back(entry_of_[row]);
}

void View::LayOut() {
    // A new list, not a cleared one: selections handed out earlier share the old list and must
    // keep their entries.
    lines_ = std::make_shared<TaskList::Entries>();
    line_of_.assign(plan_.RowCount(), kHidden);
    SelectLine(0);
    // This view shows no tasks, so every row stays hidden.
    if (ViewNamed(display_.view).screen == kResourceSheet) return;
    for (const Row row : order_) {
        if (passes_[row] && (display_.summaries_shown || !plan_.NodeAt(row).IsSummary())) {
            AddLine(row);
        }
    }
}

}  // namespace keldrin::standin::project
