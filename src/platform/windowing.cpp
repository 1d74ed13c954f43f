/*
 * Stacks the open modal forms, so that closing one normally reactivates the form beneath; an
 * exception only unstacks it.
 */
#include "platform/windowing.h"

namespace keldrin {

void Windowing::ShowModal(Form& form, Point center) {
    forms_.push_back(&form);
    try {
        RunModal(form, center);
    } catch (...) {
        forms_.pop_back();
        throw;
    }
    forms_.pop_back();
    if (!forms_.empty()) forms_.back()->Activate();
}

}  // namespace keldrin
