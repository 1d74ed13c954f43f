// The files that a search has found, as the rows of a list view. Behind each row stands its file,
// so that neither the export nor a sort depends on what the cells show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/chart_search.h"
#include "platform/controls.h"
#include "platform/regional.h"

namespace keldrin {

class ResultList {
public:
    enum Column : std::size_t { kName, kFolder, kSize, kModified, kColumnCount };

    // `view` has these columns.
    static std::vector<ListView::Column> Columns();
    ResultList(ListView& view, const Regional& regional) : view_(view), regional_(regional) {}

    void Clear();
    // Appends a row, whatever the order of the others.
    void Add(FoundFile file);

    // Descending the first time for each column, then in turn. Sorting by size gives every size
    // its "K"; sorting by time shows the times month first and on the 24-hour clock.
    void SortColumn(Column column);
    // Puts the rows added since the last sort, if there was one, in their places.
    void RepeatSort();

    // In the order of the rows.
    std::vector<std::string> SelectedPaths() const;

private:
    struct File {
        std::string path;
        std::uint64_t size;
        std::optional<Date> modified;
    };

    std::vector<std::uint32_t> RowsByTag(const std::vector<ListView::Row>& rows) const;
    void RestyleCells(std::vector<ListView::Row>& rows, Column column) const;
    void SortListView(std::vector<ListView::Row>& rows, Column column) const;

    ListView& view_;
    const Regional& regional_;
    std::vector<File> files_;  // by the tags of the rows
    std::array<bool, kColumnCount> descending_{};
    std::optional<Column> sorted_by_;
};

}  // namespace keldrin
