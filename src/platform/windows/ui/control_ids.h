// The numbers by which Windows names a form's controls and menu entries in its messages.
#pragma once

#include <algorithm>

#include "platform/form.h"

namespace keldrin::ui {

// Above IDOK, IDCANCEL and the other numbers that a dialog gives a meaning.
inline constexpr int kFirstControlId = 100;

inline int IdOf(const Control& control) {
    const auto& controls = control.Owner().Controls();
    return kFirstControlId +
           static_cast<int>(std::ranges::find(controls, &control) - controls.begin());
}

inline Control* ControlWithId(const Form& form, int id) {
    const int index = id - kFirstControlId;
    return index >= 0 && index < std::ssize(form.Controls()) ? form.Controls()[index] : nullptr;
}

}  // namespace keldrin::ui
