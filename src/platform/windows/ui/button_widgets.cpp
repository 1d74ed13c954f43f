// The widgets that are pressed: button, check box and option button.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "platform/windows/ui/widget.h"

namespace keldrin::ui {
namespace {

class ButtonWidget : public WidgetOf<Button> {
public:
    ButtonWidget(Button& button, HWND parent)
        : WidgetOf(button, parent, WC_BUTTONW,
                   WS_GROUP | WS_TABSTOP |
                       (button.Look().is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)) {}

    Handler OnCommand(UINT code) override {
        return code == BN_CLICKED ? control.on_click : nullptr;
    }
    Handler OnEnterKey() override { return control.on_click; }
};

class CheckBoxWidget : public WidgetOf<CheckBox> {
public:
    CheckBoxWidget(CheckBox& box, HWND parent)
        : WidgetOf(box, parent, WC_BUTTONW, WS_GROUP | WS_TABSTOP | BS_CHECKBOX | BS_MULTILINE) {}

    void Show(Change change) override {
        if (change == Change::Selection) SendMessageW(Handle(), BM_SETCHECK, control.Checked(), 0);
        Widget::Show(change);
    }

    Handler OnCommand(UINT code) override {
        if (code != BN_CLICKED) return {};
        return [this] { control.SetChecked(!control.Checked()); };
    }
};

// The arrow keys move within a group; Tab stops at its selected button, or else at its first.
class OptionWidget : public WidgetOf<OptionButton> {
public:
    OptionWidget(OptionButton& option, HWND parent)
        : WidgetOf(option, parent, WC_BUTTONW,
                   BS_AUTORADIOBUTTON | (option.Group().front() == &option ? WS_GROUP : 0)) {}

    void Show(Change change) override {
        if (change != Change::Selection) return Widget::Show(change);
        SendMessageW(Handle(), BM_SETCHECK, control.Selected(), 0);
        const auto group = control.Group();
        const auto selected = std::ranges::find_if(group, &OptionButton::Selected);
        SetStyleBit(WS_TABSTOP, &control == (selected != group.end() ? *selected : group.front()));
    }

    Handler OnCommand(UINT code) override {
        if (code != BN_CLICKED) return {};
        return [this] { control.Select(); };
    }
};

}  // namespace

std::unique_ptr<Widget> MakeWidget(Button& button, HWND parent) {
    return std::make_unique<ButtonWidget>(button, parent);
}

std::unique_ptr<Widget> MakeWidget(CheckBox& box, HWND parent) {
    return std::make_unique<CheckBoxWidget>(box, parent);
}

std::unique_ptr<Widget> MakeWidget(OptionButton& option, HWND parent) {
    return std::make_unique<OptionWidget>(option, parent);
}

}  // namespace keldrin::ui
