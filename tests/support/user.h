// Works an open form as a user would: by the names of its controls, and only those that are
// visible and enabled. Anything else throws std::logic_error.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace keldrin::test {

class User {
public:
    explicit User(Form& open_form) : form(open_form) {}

    // A button, link, check box, option button or menu entry.
    void Click(std::string_view name) const;
    // Into a text box, or an editable combo box.
    void Type(std::string_view name, std::string_view text) const;
    void PressEnterIn(std::string_view name) const;
    void Leave(std::string_view name) const;
    void Choose(std::string_view name, std::string_view entry) const;
    void SelectRows(std::string_view name, std::initializer_list<std::size_t> rows) const;
    void ClickColumn(std::string_view name, std::size_t column) const;
    void PressKeyIn(std::string_view name, int key_code) const;
    void CloseWindow() const;

    const std::string& Text(std::string_view name) const { return Get<Control>(name).Text(); }
    std::vector<std::string> Entries(std::string_view name) const;
    bool CanUse(std::string_view name) const;

    template <class Kind>
    Kind& Get(std::string_view name) const {
        for (Control* control : form.Controls()) {
            auto* found = dynamic_cast<Kind*>(control);
            if (found && control->Name() == name) return *found;
        }
        throw std::logic_error("No such control: " + std::string(name));
    }

    Form& form;

private:
    template <class Kind>
    Kind& Usable(std::string_view name) const {
        if (!CanUse(name)) throw std::logic_error("The user cannot use " + std::string(name));
        return Get<Kind>(name);
    }
};

}  // namespace keldrin::test
