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

// The separators are the regional ones, fetched once for a whole column.
std::string FormatMonthFirst(Date date, const std::string& slash, const std::string& colon) {
    const DateParts parts = PartsOf(date);
    return TwoDigits(parts.month) + slash + TwoDigits(parts.day) + slash +
           std::to_string(parts.year) + " " + TwoDigits(parts.hour) + colon +
           TwoDigits(parts.minute) + colon + TwoDigits(parts.second);
}

// Rows with equal keys keep their order, so that sorts can be combined. Each key is fetched once.
template <class KeyOf>
void SortByKey(std::vector<ListView::Row>& rows, bool descending, KeyOf key_of) {
    std::vector<std::pair<decltype(key_of(rows.front())), ListView::Row*>> keyed;
    keyed.reserve(rows.size());
    for (ListView::Row& row : rows) keyed.emplace_back(key_of(row), &row);
    std::ranges::stable_sort(keyed, [&](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });

    std::vector<ListView::Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& [key, row] : keyed) sorted.push_back(std::move(*row));
    rows = std::move(sorted);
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
    FileEntry& entry = file.entry;
    ListView::Row row{.cells = std::vector<std::string>(kColumnCount), .tag = files_.size()};
    row.cells[kName] = std::move(entry.name);
    row.cells[kFolder] = std::move(file.folder);
    row.cells[kSize] = FormatFileSizeKB(entry.size, regional_);
    row.cells[kModified] = FormatModified(entry.modified, regional_);
    files_.push_back({std::move(file.path), entry.size, entry.modified});
    view_.AddRow(std::move(row));
}

void ResultList::SortColumn(Column column) {
    descending_.at(column) = !descending_.at(column);
    sorted_by_ = column;
    view_.EditRows([&](auto& rows) {
        RestyleCells(rows, column);
        SortListView(rows, column);
    });
}

void ResultList::RepeatSort() {
    if (sorted_by_) view_.EditRows([this](auto& rows) { SortListView(rows, *sorted_by_); });
}

std::vector<std::string> ResultList::SelectedPaths() const {
    std::vector<std::string> paths;
    for (const ListView::Row& row : view_.Rows()) {
        if (row.selected) paths.push_back(files_[row.tag].path);
    }
    return paths;
}

void ResultList::RestyleCells(std::vector<ListView::Row>& rows, Column column) const {
    if (column == kSize) {
        for (ListView::Row& row : rows) {
            if (std::string& cell = row.cells[column]; !cell.ends_with('K')) cell += 'K';
        }
    } else if (column == kModified) {
        const std::string slash = regional_.DateSeparator();
        const std::string colon = regional_.TimeSeparator();
        for (ListView::Row& row : rows) {
            const std::optional<Date>& modified = files_[row.tag].modified;
            if (modified) row.cells[column] = FormatMonthFirst(*modified, slash, colon);
        }
    }
}

void ResultList::SortListView(std::vector<ListView::Row>& rows, Column column) const {
    const bool descending = descending_[column];
    if (column == kSize) {
        SortByKey(rows, descending, [this](auto& row) { return files_[row.tag].size; });
    } else if (column == kModified) {
        SortByKey(rows, descending, [this](auto& row) { return files_[row.tag].modified; });
    } else {
        SortByKey(rows, descending,
                  [&](auto& row) { return regional_.SortKey(row.cells[column]); });
    }
}

}  // namespace keldrin
