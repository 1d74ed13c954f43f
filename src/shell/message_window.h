// The add-in's own message box, which sizes itself to its text.
#pragma once

#include <string_view>

#include "common/feedback.h"
#include "platform/controls.h"
#include "platform/windowing.h"

namespace keldrin {

class frmMessage : public Form {
public:
    frmMessage(Windowing& windowing, std::string_view text, WordWrap word_wrap);

    // Whether it was closed by OK rather than by its close box.
    bool Confirmed() const { return confirmed_; }

private:
    Label lblInfo{*this, "lblInfo", {120, 120, 5160, 195}};
    Button bntOK{*this, "bntOK", {2160, 480, 1215, 375}, "OK", {.is_default = true}};

    bool confirmed_ = false;
};

}  // namespace keldrin
