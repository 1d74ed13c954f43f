/*
 * Turns the steps of a test into events on an open form. Most actions find their control by name
 * through Usable, which throws if the control cannot be used or the form is closed, and then pass
 * the effect to Form::Deliver. SelectRows marks its rows directly, and CloseWindow needs no
 * control.
 */
#include "tests/support/user.h"

#include <algorithm>

namespace keldrin::test {

// The name may belong to several kinds of control, so it is looked up as a plain Control and its
// kind tested afterwards. A usable control of no listed kind, such as a text box, takes the click
// without any effect.
void User::Click(std::string_view name) const {
    Control* control = &Usable<Control>(name);
    form.Deliver([control] {
        if (auto* button = dynamic_cast<Button*>(control)) Raise(button->on_click);
        if (auto* label = dynamic_cast<Label*>(control)) Raise(label->on_click);
        if (auto* item = dynamic_cast<MenuItem*>(control)) Raise(item->on_click);
        if (auto* box = dynamic_cast<CheckBox*>(control)) box->SetChecked(!box->Checked());
        if (auto* option = dynamic_cast<OptionButton*>(control)) option->Select();
    });
}

void User::Type(std::string_view name, std::string_view text) const {
    // A combo box is tried first. Any other control must be a text box, or the lookup below
    // throws.
    if (auto* list = dynamic_cast<ComboBox*>(&Usable<Control>(name))) {
        if (!list->Look().editable) throw std::logic_error(std::string(name) + " takes no typing");
        form.Deliver([&] { list->SetText(text); });
        return;
    }
    auto& box = Usable<TextBox>(name);
    form.Deliver([&] { box.SetText(text); });
}

void User::PressEnterIn(std::string_view name) const {
    form.Deliver(Usable<TextBox>(name).on_enter);
}

void User::Leave(std::string_view name) const {
    form.Deliver(Usable<TextBox>(name).on_leave);
}

void User::Choose(std::string_view name, std::string_view entry) const {
    auto& list = Usable<ComboBox>(name);
    // Checked before anything is delivered, so a test cannot pick an entry that the user would not
    // see.
    if (std::ranges::count(Entries(name), entry) == 0) {
        throw std::logic_error(std::string(name) + " does not offer " + std::string(entry));
    }
    form.Deliver([&] { list.SelectText(entry); });
}

void User::SelectRows(std::string_view name, std::initializer_list<std::size_t> rows) const {
    auto& list = Usable<ListView>(name);
    // Old marks go first, so exactly the given rows end up selected; an empty list clears the
    // selection. Rows count from 0.
    for (std::size_t row = 0; row < list.Rows().size(); ++row) list.MarkSelected(row, false);
    for (const std::size_t row : rows) list.MarkSelected(row, true);
}

void User::ClickColumn(std::string_view name, std::size_t column) const {
    auto& list = Usable<ListView>(name);
    form.Deliver([&] { Raise(list.on_column_click, column); });
}

void User::PressKeyIn(std::string_view name, int key_code) const {
    auto& list = Usable<ListView>(name);
    form.Deliver([&] { Raise(list.on_key_down, key_code); });
}

void User::CloseWindow() const {
    form.Deliver([this] { form.Close(); });
}

std::vector<std::string> User::Entries(std::string_view name) const {
    std::vector<std::string> texts;
    for (const auto& entry : Get<ComboBox>(name).Entries()) texts.push_back(entry.text);
    return texts;
}

bool User::CanUse(std::string_view name) const {
    // Get comes first, so a misspelt name throws instead of passing for a control that is out of
    // use.
    return Get<Control>(name).Usable() && form.IsOpen();
}

}  // namespace keldrin::test
