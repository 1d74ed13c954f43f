// The window of a project: its views, tables and filters, the lines that it shows, the active cell
// and the selection. A filter or a sort is evaluated when it is applied, and at no other time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standins/project/filter.h"
#include "standins/project/settings.h"

namespace keldrin::standin::project {

struct Table {
    std::string name;
    std::vector<const Field*> columns;
};

struct ViewDefinition {
    std::string name;
    std::int32_t screen;
    std::string table;
};

struct SortKey {
    const Field* field;
    bool ascending;
};

// A stretch of a list of tasks that never changes; an entry without a Unique ID is a blank row.
struct TaskList {
    using Entries = std::vector<std::optional<UniqueId>>;

    std::shared_ptr<const Entries> entries;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Names ignore case and "&". Whatever takes a name throws when nothing has it.
class View {
public:
    View(const Plan& plan, const Notation& notation);

    const Display& Current() const { return display_; }
    const std::vector<ViewDefinition>& Views() const { return views_; }
    const std::vector<Filter>& Filters() const { return filters_; }
    const ViewDefinition& ViewNamed(std::string_view name) const;
    const Filter& FilterNamed(std::string_view name) const;
    const Table& TableNamed(std::string_view name) const;
    // One of the same name is replaced, or without `overwrite` is an error.
    void Define(Filter filter, bool overwrite);
    void Define(Table table, bool overwrite);

    // All but the first put the active cell on the first line.
    void ApplyTable(std::string_view name);
    void ApplyView(std::string_view name);
    void ApplyFilter(std::string_view name);
    // Ties keep the order of the IDs.
    void Sort(const std::vector<SortKey>& keys, bool keep_outline);
    void ShowSummaries(bool show);

    // Lines count from 0 and go on below the last task.
    std::int64_t ActiveLine() const { return static_cast<std::int64_t>(line_); }
    void SelectLine(std::int64_t line);
    void SelectCell(std::int64_t line, const Field& column);
    void SelectSheet();
    void GoTo(Row row);
    // Searches from the line next to the active one, all the way round.
    bool Find(const Condition& condition, bool downwards);

    std::optional<Row> ActiveRow() const;
    const Field& ActiveColumn() const;
    TaskList Lines() const { return {lines_, 0, lines_->size()}; }
    TaskList Selection() const;

    // The plan has changed. A new task shows on a new last line.
    void RowAppended();
    void RowsErased(Row first, Row end);

private:
    static constexpr std::size_t kHidden = static_cast<std::size_t>(-1);

    std::optional<Row> RowOn(std::size_t line) const;
    std::optional<Row> OnlyCandidate(const Condition& condition) const;
    void AddLine(Row row);
    void LayOut();

    const Plan& plan_;
    const Notation& notation_;
    std::vector<ViewDefinition> views_;
    std::vector<Table> tables_;
    std::vector<Filter> filters_;
    Display display_;

    std::vector<Row> order_;            // all rows, as last sorted
    std::vector<bool> passes_;          // by row, as last filtered
    std::vector<std::size_t> line_of_;  // by row
    TaskList::Entries entry_of_;        // by row, so that laying out reads no task
    std::shared_ptr<TaskList::Entries> lines_;

    std::size_t line_ = 0;
    std::size_t column_ = 0;
    bool sheet_selected_ = false;
};

}  // namespace keldrin::standin::project
