/*
 * Keeps the found files beside the list view's rows and sorts those rows by the files' real
 * values. Each row's tag is the index of its file in files_, so rows may move freely while files_
 * stays in the order of adding. A sort edits the rows in place: RestyleCells first brings the
 * sorted column's texts into one form, then SortListView orders the rows. The direction of each
 * column and the column last sorted are remembered between calls.
 */
#include "export/result_list.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/variant.h"

namespace keldrin {
namespace {

double Kilobytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / 1024;
}

// Larger sizes are shown as they are, with neither rounding nor "K".
bool ShownRounded(std::uint64_t bytes) {
    // The limit is inclusive: 156024 * 1024 = 159768576 bytes still shows as "156024K", and one
    // byte more takes the general number format.
    constexpr double kLargestRounded = 156024;
    return Kilobytes(bytes) <= kLargestRounded;
}

std::string FormatFileSizeKB(std::uint64_t bytes, const Regional& regional) {
    if (!ShownRounded(bytes)) return regional.GeneralNumber(Kilobytes(bytes));
    return std::to_string(RoundToInteger(Kilobytes(bytes))) + "K";
}

std::string FormatModified(const std::optional<Date>& modified, const Regional& regional) {
    return modified ? regional.ShortDate(*modified) + " " + regional.LongTime(*modified) : " ";
}

void AppendTwoDigits(std::string& text, int number) {
    if (number < 10) text += '0';
    text += std::to_string(number);
}

// The separators are the regional ones, fetched once for a whole column. `text` is reused from
// row to row, which spares each an allocation.
void FormatMonthFirst(std::string& text, Date date, std::string_view slash,
                      std::string_view colon) {
    const DateParts parts = PartsOf(date);
    text.clear();
    AppendTwoDigits(text, parts.month);
    text += slash;
    AppendTwoDigits(text, parts.day);
    text += slash;
    text += std::to_string(parts.year);
    text += ' ';
    AppendTwoDigits(text, parts.hour);
    text += colon;
    AppendTwoDigits(text, parts.minute);
    text += colon;
    AppendTwoDigits(text, parts.second);
}

// Marks a file that no row shows, in the table that RowsByTag builds.
constexpr std::uint32_t kNoRow = UINT32_MAX;

// Rows with equal keys keep their order, so that sorts can be combined. Each key is fetched once,
// file by file, so that a long list is read in the order in which it was stored.
template <class KeyOf>
void SortByKey(std::vector<ListView::Row>& rows, const std::vector<std::uint32_t>& row_of,
               bool descending, KeyOf key_of) {
    using Key = decltype(key_of(std::size_t{}, rows.front()));
    // Keys are paired with row positions, so the sort moves these small pairs and each row itself
    // moves just once, at the end. A row that row_of does not lead to would be lost, so every row
    // needs a tag of its own.
    std::vector<std::pair<Key, std::uint32_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t tag = 0; tag < row_of.size(); ++tag) {
        if (row_of[tag] != kNoRow) keyed.emplace_back(key_of(tag, rows[row_of[tag]]), row_of[tag]);
    }
    std::ranges::sort(keyed, [&](const auto& a, const auto& b) {
        // The sort itself is not stable; this tie-break makes it so. It ignores the direction:
        // rows 3 and 7 with equal keys stay in that order when descending too.
        if (a.first == b.first) return a.second < b.second;
        return descending ? b.first < a.first : a.first < b.first;
    });

    std::vector<ListView::Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& [key, row] : keyed) sorted.push_back(std::move(rows[row]));
    rows = std::move(sorted);
}

}  // namespace

// The order must match the Column enum, whose values index both the cells and descending_.
std::vector<ListView::Column> ResultList::Columns() {
    return {{"Name", 3150}, {"Folder", 1950}, {"Size", 900, true}, {"Modified", 2220}};
}

// The rows go first because their tags point into files_. The sort column and directions survive,
// so RepeatSort still works on the next files added.
void ResultList::Clear() {
    view_.SetRows({});
    files_.clear();
}

// The tag is the size of files_ before the push, which is the index the file then gets. `entry`
// refers into `file`, so only the path is moved out, and the size and time stay readable.
void ResultList::Add(FoundFile file) {
    const FileEntry& entry = file.entry;
    // In the order of the columns.
    view_.AddRow({.cells = {entry.name, file.folder, FormatFileSizeKB(entry.size, regional_),
                            FormatModified(entry.modified, regional_)},
                  .tag = files_.size()});
    files_.push_back({std::move(file.path), entry.size, entry.modified});
}

void ResultList::SortColumn(Column column) {
    // Flipped before use: the flags start as false, so a column's first sort is descending.
    // Sorting another column leaves this one's flag alone.
    descending_.at(column) = !descending_.at(column);
    sorted_by_ = column;
    view_.EditRows([&](auto& rows) {
        RestyleCells(rows, column);
        SortListView(rows, column);
    });
}

// Keeps the direction and does not restyle, so the added rows keep the texts that Add gave them.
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

// Inverts the tags: rows with tags 2, 0 among three files give {1, kNoRow, 0}. Each tag must be
// below the size of files_.
std::vector<std::uint32_t> ResultList::RowsByTag(const std::vector<ListView::Row>& rows) const {
    std::vector<std::uint32_t> row_of(files_.size(), kNoRow);
    for (std::size_t row = 0; row < rows.size(); ++row) row_of[rows[row].tag] = row;
    return row_of;
}

void ResultList::RestyleCells(std::vector<ListView::Row>& rows, Column column) const {
    if (column == kSize) {
        for (ListView::Row& row : rows) {
            if (ShownRounded(files_[row.tag].size)) continue;  // it has its "K" already
            // A size that got its "K" in an earlier sort is left alone, so repeated sorts do not
            // pile them up.
            if (const std::string_view cell = row.cells[column]; !cell.ends_with('K')) {
                row.cells.Set(column, std::string(cell) + 'K');
            }
        }
    } else if (column == kModified) {
        const std::string slash = regional_.DateSeparator();
        const std::string colon = regional_.TimeSeparator();
        std::string text;
        const std::vector<std::uint32_t> row_of = RowsByTag(rows);
        for (std::size_t tag = 0; tag < row_of.size(); ++tag) {
            if (row_of[tag] == kNoRow) continue;
            // Built from the stored time, not from the cell, so a second pass gives the same text.
            // A file without a time keeps its blank cell.
            if (const std::optional<Date>& modified = files_[tag].modified) {
                FormatMonthFirst(text, *modified, slash, colon);
                rows[row_of[tag]].cells.Set(column, text);
            }
        }
    }
}

void ResultList::SortListView(std::vector<ListView::Row>& rows, Column column) const {
    const bool descending = descending_[column];
    const std::vector<std::uint32_t> row_of = RowsByTag(rows);
    if (column == kSize) {
        SortByKey(rows, row_of, descending,
                  [this](std::size_t tag, auto&) { return files_[tag].size; });
    } else if (column == kModified) {
        // An empty optional compares less than any date, so files without a time come first when
        // ascending and last when descending.
        SortByKey(rows, row_of, descending,
                  [this](std::size_t tag, auto&) { return files_[tag].modified; });
    } else {
        // Names and folders have no stored key; theirs is made from the cell text by the regional
        // settings.
        SortByKey(rows, row_of, descending,
                  [&](std::size_t, auto& row) { return regional_.SortKey(row.cells[column]); });
    }
}

}  // namespace keldrin
