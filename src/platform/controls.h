// The kinds of control. A change made by code raises the same handler as one made by the user,
// before the call returns, and only when something did change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace keldrin {

// Wraps its text at its width.
class Label : public Control {
public:
    using Control::Control;
    using Control::SetCentered;
    void SetText(std::string_view text) { StoreText(text); }

    Handler on_click;
};

// Groups the controls that name it as their parent. Without a caption it has no border.
class Frame : public Control {
public:
    using Control::Control;
};

// Shows the built-in image that its text names.
class Picture : public Control {
public:
    using Control::Control;
};

// A horizontal dividing line.
class Divider : public Control {
public:
    using Control::Control;
};

class StatusLine : public Control {
public:
    using Control::Control;
    // Repaints at once, without waiting for the message loop.
    void SetText(std::string_view text) { StoreText(text); }
    // For one of a long series of texts: repaints at once too, unless it has only just done so.
    void SetProgress(std::string_view text) { StoreText(text, Change::Progress); }
};

class Button : public Control {
public:
    using Control::Control;

    Handler on_click;
};

class TextBox : public Control {
public:
    using Control::Control;
    void SetText(std::string_view text);

    Handler on_change;
    Handler on_leave;
    // When set, Enter in the box comes here and does not press the default button.
    Handler on_enter;
};

class CheckBox : public Control {
public:
    using Control::Control;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    bool checked_ = false;
};

// The option buttons of one parent exclude each other.
class OptionButton : public Control {
public:
    using Control::Control;
    bool Selected() const { return selected_; }
    void Select();
    // Those of its parent, itself included, in tab order.
    std::vector<OptionButton*> Group() const;

    Handler on_click;

private:
    bool selected_ = false;
};

// A drop-down list. Its text is that of the selected entry, and empty when there is none; or, when
// it is editable, whatever was typed last.
class ComboBox : public Control {
public:
    static constexpr int kNone = -1;

    struct Entry {
        std::string text;
        std::int32_t data = 0;
    };

    using Control::Control;

    const std::vector<Entry>& Entries() const { return entries_; }
    // Answers the new entry's index.
    int Add(std::string_view text, std::int32_t data = 0);
    void Rename(int index, std::string_view text);
    // Leaves nothing selected and raises no handler.
    void Clear();

    int SelectedIndex() const { return selected_; }
    std::int32_t SelectedData() const;
    void Select(int index);
    // Selects the first entry with exactly this text, if there is one.
    bool SelectText(std::string_view text);
    // What is typed into an editable box. No entry is selected then, not even one of that text.
    void SetText(std::string_view text);

    Handler on_click;

private:
    std::vector<Entry> entries_;
    int selected_ = kNone;
};

// Rows under column headers, of which several can be selected.
class ListView : public Control {
public:
    struct Column {
        std::string_view header;
        int width;
        bool right_aligned = false;
    };

    // The texts of a row, end to end in one block, so that a long list costs few allocations and
    // stays close together in memory. As in the list control, a text ends at its first NUL.
    class Cells {
    public:
        Cells() = default;
        Cells(std::initializer_list<std::string_view> texts);
        explicit Cells(std::span<const std::string> texts);

        std::size_t size() const;
        bool empty() const { return joined_.empty(); }
        // Empty beyond the last.
        std::string_view operator[](std::size_t column) const;
        // Adds empty cells up to `column` when the row is shorter.
        void Set(std::size_t column, std::string_view text);

    private:
        void Append(std::string_view text);

        std::string joined_;  // each text followed by a NUL
    };

    struct Row {
        Cells cells;
        std::size_t tag = 0;  // the window's own
        bool selected = false;
    };

    ListView(Parent parent, std::string_view name, Rect bounds, std::vector<Column> columns);

    const std::vector<Column>& Columns() const { return columns_; }
    const std::vector<Row>& Rows() const { return rows_; }
    void AddRow(Row row);
    void SetRows(std::vector<Row> rows);
    // Changes the rows where they are, which spares a long list the copy.
    void EditRows(const std::function<void(std::vector<Row>&)>& edit);
    // Answers how many rows went.
    std::size_t RemoveSelected();

    // For the platform: the user has selected or deselected a row.
    void MarkSelected(std::size_t row, bool selected) { rows_.at(row).selected = selected; }

    std::function<void(std::size_t column)> on_column_click;
    std::function<void(int key_code)> on_key_down;

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

// An entry of the menu bar when its parent is the form, else an entry of that menu. The caption
// "-" makes a separator.
class MenuItem : public Control {
public:
    // `shortcut` is the capital letter pressed with Ctrl; `icon` names a built-in image.
    MenuItem(Parent parent, std::string_view name, std::string_view caption, char shortcut = 0,
             std::string_view icon = {});

    void SetText(std::string_view caption) { StoreText(caption); }
    char Shortcut() const { return shortcut_; }
    std::string_view Icon() const { return icon_; }

    Handler on_click;

private:
    char shortcut_;
    std::string_view icon_;
};

}  // namespace keldrin
