// The input box, which Windows does not offer itself: a prompt, a text box, OK and Cancel.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"

namespace keldrin::ui {

class InputForm : public Form {
public:
    InputForm(std::string_view prompt, std::string_view title, std::string_view initial_text)
        : Form("InputBox", title, {5400, 1680}),
          prompt_(*this, "prompt", {120, 150, 3960, 990}, prompt),
          text_(*this, "text", {120, 1230, 5160, 315}, initial_text) {
        ok_.on_click = [this] {
            reply_ = text_.Text();
            Close();
        };
        cancel_.on_click = [this] { Close(); };
    }

    // Empty unless the form was closed with OK.
    const std::string& Reply() const { return reply_; }

private:
    Label prompt_;
    TextBox text_;
    Button ok_{*this, "ok", {4200, 120, 1080, 345}, "OK", {.is_default = true}};
    Button cancel_{*this, "cancel", {4200, 555, 1080, 345}, "Cancel", {.is_cancel = true}};
    std::string reply_;
};

}  // namespace keldrin::ui
