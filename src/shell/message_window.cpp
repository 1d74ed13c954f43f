/*
 * Measures the text first, then sizes the label, the window and the button's position from that
 * result, in this order because each depends on the one before.
 */
#include "shell/message_window.h"

#include <algorithm>

#include "common/product.h"

namespace keldrin {

frmMessage::frmMessage(Windowing& windowing, std::string_view text, WordWrap word_wrap)
    : Form("frmMessage", product::kDisplayName, {5400, 975}) {
    constexpr int kNarrowest = 2500;

    Rect label = lblInfo.Bounds();
    const bool wraps = word_wrap == WordWrap::On;
    const Size needed =
        windowing.MeasureLabel(text, wraps ? std::optional(label.width) : std::nullopt);
    if (!wraps) label.width = std::max(needed.width, kNarrowest);
    label.height = needed.height;
    lblInfo.SetText(text);
    lblInfo.SetBounds(label);
    // Only a label widened to the minimum has spare room to centre its text in.
    lblInfo.SetCentered(!wraps && needed.width < kNarrowest);

    const Size window{label.width + 400, label.height + 1400};
    SetOuterWidth(window.width);
    SetOuterHeight(window.height);

    Rect button = bntOK.Bounds();
    button.left = (window.width - button.width) / 2;
    // For a label 195 high the window is 1595 high and the button's top is 1595 - 1031 = 564.
    button.top = window.height - button.height * 11 / 4;
    bntOK.SetBounds(button);

    on_activate = [&windowing] { windowing.Beep(); };
    bntOK.on_click = [this] {
        confirmed_ = true;
        Close();
    };
}

}  // namespace keldrin
