/*
 * Keeps the state of the controls and announces what changes in it. The methods store the new
 * state first, then report the kind of change, and raise a handler last, so a handler that reads
 * its control finds the new value. Selecting what is already selected does nothing, which lets a
 * handler repeat a selection without being called again.
 */
#include "platform/controls.h"

#include <algorithm>
#include <utility>

namespace keldrin {

void TextBox::SetText(std::string_view text) {
    if (StoreText(text)) Raise(on_change);
}

void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    Changed(Change::Selection);
}

void OptionButton::Select() {
    if (selected_) return;
    // The whole group is updated before the handler runs, so it finds exactly one button selected.
    // Buttons that lose the selection raise no handler of their own.
    for (OptionButton* option : Group()) {
        option->selected_ = option == this;
        option->Changed(Change::Selection);
    }
    Raise(on_click);
}

std::vector<OptionButton*> OptionButton::Group() const {
    std::vector<OptionButton*> group;
    for (Control* control : Owner().Controls()) {
        auto* option = dynamic_cast<OptionButton*>(control);
        // Only buttons with the same container belong together, so those in another frame keep
        // their selection.
        if (option && option->Container() == Container()) group.push_back(option);
    }
    return group;
}

int ComboBox::Add(std::string_view text, std::int32_t data) {
    entries_.push_back({std::string(text), data});
    Changed(Change::ItemAdded);
    return static_cast<int>(entries_.size()) - 1;
}

void ComboBox::Rename(int index, std::string_view text) {
    entries_.at(index).text = text;
    if (index == selected_) StoreText(text);
    Changed(Change::Items);
}

void ComboBox::Clear() {
    entries_.clear();
    selected_ = kNone;
    StoreText({});
    Changed(Change::Items);
}

std::int32_t ComboBox::SelectedData() const {
    return selected_ == kNone ? 0 : entries_[selected_].data;
}

void ComboBox::Select(int index) {
    if (index == selected_) return;
    // An index out of range throws here, before selected_ changes, so the former selection
    // survives.
    StoreText(index == kNone ? std::string() : entries_.at(index).text);
    selected_ = index;
    Changed(Change::Selection);
    Raise(on_click);
}

// True means that the entry exists, even if it was selected already and no handler ran.
bool ComboBox::SelectText(std::string_view text) {
    const auto entry = std::ranges::find(entries_, text, &Entry::text);
    if (entry == entries_.end()) return false;
    Select(static_cast<int>(entry - entries_.begin()));
    return true;
}

void ComboBox::SetText(std::string_view text) {
    selected_ = kNone;
    StoreText(text);
}

ListView::Cells::Cells(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) Append(text);
}

ListView::Cells::Cells(std::span<const std::string> texts) {
    for (std::string_view text : texts) Append(text);
}

std::size_t ListView::Cells::size() const {
    // Every text ends in a NUL, so counting them counts empty cells too.
    return static_cast<std::size_t>(std::ranges::count(joined_, '\0'));
}

std::string_view ListView::Cells::operator[](std::size_t column) const {
    std::size_t begin = 0;
    // For "12" and "NA", column 1 begins at 3, after "12" and its NUL. Column 2 begins at 6, the
    // end of the block, and so reads as empty.
    for (; column > 0 && begin < joined_.size(); --column) begin = joined_.find('\0', begin) + 1;
    if (begin >= joined_.size()) return {};
    return std::string_view(joined_).substr(begin, joined_.find('\0', begin) - begin);
}

void ListView::Cells::Set(std::size_t column, std::string_view text) {
    // A NUL kept inside the text would split it into two cells and shift the columns after it.
    text = text.substr(0, text.find('\0'));
    if (const std::size_t count = size(); column >= count) {
        const std::string kept(text);  // growing may move what `text` looks at
        // In a row of one cell, setting column 3 adds two empty cells here, and Append then makes
        // the fourth.
        joined_.append(column - count, '\0');
        Append(kept);
        return;
    }
    std::size_t begin = 0;
    for (; column > 0; --column) begin = joined_.find('\0', begin) + 1;
    joined_.replace(begin, joined_.find('\0', begin) - begin, text);
}

void ListView::Cells::Append(std::string_view text) {
    joined_.append(text.substr(0, text.find('\0'))) += '\0';
}

ListView::ListView(Parent parent, std::string_view name, Rect bounds, std::vector<Column> columns)
    : Control(parent, name, bounds), columns_(std::move(columns)) {}

void ListView::AddRow(Row row) {
    rows_.push_back(std::move(row));
    Changed(Change::ItemAdded);
}

void ListView::SetRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    Changed(Change::Items);
}

void ListView::EditRows(const std::function<void(std::vector<Row>&)>& edit) {
    edit(rows_);
    // The change is reported whatever `edit` did, since the rows are not compared.
    Changed(Change::Items);
}

std::size_t ListView::RemoveSelected() {
    // The remaining rows keep their order.
    const std::size_t removed = std::erase_if(rows_, [](const Row& row) { return row.selected; });
    if (removed > 0) Changed(Change::Items);
    return removed;
}

MenuItem::MenuItem(Parent parent, std::string_view name, std::string_view caption, char shortcut,
                   std::string_view icon)
    : Control(parent, name, {}, caption), shortcut_(shortcut), icon_(icon) {}

}  // namespace keldrin
