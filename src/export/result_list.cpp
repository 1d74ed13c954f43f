#include "export/result_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/variant.h"

namespace keldrin {
namespace {

std::string FormatFileSizeKB(std::uint64_t bytes, const Regional& regional) {
    constexpr double kLargestRounded = 156024;
    const double kilobytes = static_cast<double>(bytes) / 1024;
    if (kilobytes > kLargestRounded) return regional.GeneralNumber(kilobytes);
    return std::to_string(RoundToInteger(kilobytes)) + "K";
}

std::string FormatModified(const std::optional<Date>& modified, const Regional& regional) {
    return modified ? regional.ShortDate(*modified) + " " + regional.LongTime(*modified) : " ";
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string FormatMonthFirst(Date date, const Regional& regional) {
    const DateParts parts = PartsOf(date);
    const std::string slash = regional.DateSeparator();
    const std::string colon = regional.TimeSeparator();
    return TwoDigits(parts.month) + slash + TwoDigits(parts.day) + slash +
           std::to_string(parts.year) + " " + TwoDigits(parts.hour) + colon +
           TwoDigits(parts.minute) + colon + TwoDigits(parts.second);
}

bool ComesBefore(const FoundFile& a, const FoundFile& b, ResultList::Column column,
                 const Regional& regional) {
    switch (column) {
        case ResultList::kSize:
            return a.entry.size < b.entry.size;
        case ResultList::kModified:
            return a.entry.modified < b.entry.modified;
        case ResultList::kFolder:
            return regional.Collate(a.folder, b.folder) < 0;
        default:
            return regional.Collate(a.entry.name, b.entry.name) < 0;
    }
}

}  // namespace

std::vector<ListView::Column> ResultList::Columns() {
    return {{"Name", 3150}, {"Folder", 1950}, {"Size", 900, true}, {"Modified", 2220}};
}

void ResultList::Clear() {
    view_.SetRows({});
    files_.clear();
}

void ResultList::Add(FoundFile file) {
    const FoundFile& added = files_.emplace_back(std::move(file));
    view_.AddRow(
        {.cells = {added.entry.name, added.folder, FormatFileSizeKB(added.entry.size, regional_),
                   FormatModified(added.entry.modified, regional_)},
         .tag = files_.size() - 1});
}

void ResultList::SortColumn(Column column) {
    descending_.at(column) = !descending_.at(column);
    sorted_by_ = column;

    std::vector<ListView::Row> rows = view_.Rows();
    for (ListView::Row& row : rows) {
        std::string& cell = row.cells[column];
        const std::optional<Date>& modified = files_[row.tag].entry.modified;
        if (column == kSize && !cell.ends_with('K')) cell += 'K';
        if (column == kModified && modified) cell = FormatMonthFirst(*modified, regional_);
    }
    SortListView(std::move(rows), column);
}

void ResultList::RepeatSort() {
    if (sorted_by_) SortListView(view_.Rows(), *sorted_by_);
}

std::vector<std::string> ResultList::SelectedPaths() const {
    std::vector<std::string> paths;
    for (const ListView::Row& row : view_.Rows()) {
        if (row.selected) paths.push_back(files_[row.tag].path);
    }
    return paths;
}

// Rows that are equal in the column keep their order, so that sorts can be combined.
void ResultList::SortListView(std::vector<ListView::Row> rows, Column column) {
    std::ranges::stable_sort(
        rows,
        [&](std::size_t a, std::size_t b) {
            if (descending_[column]) std::swap(a, b);
            return ComesBefore(files_[a], files_[b], column, regional_);
        },
        &ListView::Row::tag);
    view_.SetRows(std::move(rows));
}

}  // namespace keldrin
