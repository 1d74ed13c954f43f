// The widgets that take a value, and may be yellow: text box and drop-down list.
#include <windows.h>

#include <commctrl.h>

#include "platform/windows/ui/widget.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

// The system's colour numbers.
struct Colors {
    int text;
    int background;

    HBRUSH ApplyTo(HDC canvas) const {
        SetTextColor(canvas, GetSysColor(text));
        SetBkColor(canvas, GetSysColor(background));
        return GetSysColorBrush(background);
    }
};

Colors ColorsOf(const Control& input) {
    if (!input.Enabled()) return {COLOR_GRAYTEXT, COLOR_BTNFACE};
    if (input.Look().yellow) return {COLOR_INFOTEXT, COLOR_INFOBK};
    return {COLOR_WINDOWTEXT, COLOR_WINDOW};
}

class TextBoxWidget : public WidgetOf<TextBox> {
public:
    TextBoxWidget(TextBox& box, HWND parent)
        : WidgetOf(
              box, parent, WC_EDITW,
              WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL | (box.Look().read_only ? ES_READONLY : 0),
              WS_EX_CLIENTEDGE) {
        SendMessageW(Handle(), EM_SETLIMITTEXT, box.Look().max_length, 0);
    }

    Handler OnCommand(UINT code) override {
        if (code == EN_CHANGE) return [this] { control.SetText(Narrow(WindowText(Handle()))); };
        // A switch to another window does not leave the box: the focus will come back to it.
        const bool left =
            code == EN_KILLFOCUS && IsChild(GetAncestor(Handle(), GA_ROOT), GetFocus());
        return left ? control.on_leave : nullptr;
    }

    Handler OnEnterKey() override { return control.on_enter; }

    HBRUSH Color(HDC canvas) const override {
        return control.Look().yellow ? ColorsOf(control).ApplyTo(canvas) : nullptr;
    }
};

// A drop-down list draws its own entries, because under visual styles it takes no colour
// otherwise. An editable box has an edit field of its own, which takes the colours of an edit.
class ComboBoxWidget : public WidgetOf<ComboBox> {
public:
    ComboBoxWidget(ComboBox& list, HWND parent)
        : WidgetOf(list, parent, WC_COMBOBOXW,
                   WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_HASSTRINGS |
                       (list.Look().editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                                             : CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED)) {
        SendMessageW(Handle(), CB_SETMINVISIBLE, kEntriesInView, 0);
    }

    void Show(Change change) override {
        switch (change) {
            case Change::ItemAdded:
                return Add(control.Entries().back());
            case Change::Items:
                SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
                for (const ComboBox::Entry& entry : control.Entries()) Add(entry);
                [[fallthrough]];
            case Change::Selection:
                SendMessageW(Handle(), CB_SETCURSEL, control.SelectedIndex(), 0);
                return;
            case Change::Text:
                // A drop-down list shows the text of its entry.
                if (control.Look().editable) Widget::Show(change);
                return;
            default:
                return Widget::Show(change);
        }
    }

    Handler OnCommand(UINT code) override {
        if (code == CBN_EDITCHANGE) {
            return [this] { control.SetText(Narrow(WindowText(Handle()))); };
        }
        // A list that is closed with Esc goes back to its earlier entry without CBN_SELCHANGE.
        if (code != CBN_SELCHANGE && code != CBN_CLOSEUP) return {};
        const auto index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
        // Typing leaves no entry selected, and closing the list then keeps what was typed.
        if (index == ComboBox::kNone && control.Look().editable) return {};
        return [this, index] { control.Select(index); };
    }

    HBRUSH Color(HDC canvas) const override { return ColorsOf(control).ApplyTo(canvas); }

    void Draw(const DRAWITEMSTRUCT& request) const override {
        const Colors colors = (request.itemState & ODS_SELECTED)
                                  ? Colors{COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT}
                                  : ColorsOf(control);
        FillRect(request.hDC, &request.rcItem, colors.ApplyTo(request.hDC));
        if (request.itemID >= control.Entries().size()) return;
        RECT room = request.rcItem;
        room.left += 2;
        DrawTextW(request.hDC, Widen(control.Entries()[request.itemID].text).c_str(), -1, &room,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }

private:
    static constexpr int kEntriesInView = 16;
    static constexpr int kEntryTwips = 225;
    static constexpr int kBorderPixels = 6;

    void Add(const ComboBox::Entry& entry) {
        Send(Handle(), CB_ADDSTRING, 0, Widen(entry.text).c_str());
    }

    // The height of the window is that of the list when it is dropped down.
    void Arrange(Scale scale) override {
        const Rect& bounds = control.Bounds();
        const int closed = scale.Pixels(bounds.height);
        const int entry = scale.Pixels(kEntryTwips);
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), closed - kBorderPixels);
        SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, entry);
        MoveWindow(Handle(), scale.Pixels(bounds.left), scale.Pixels(bounds.top),
                   scale.Pixels(bounds.width), closed + kEntriesInView * entry + kBorderPixels,
                   TRUE);
    }
};

}  // namespace

std::unique_ptr<Widget> MakeWidget(TextBox& box, HWND parent) {
    return std::make_unique<TextBoxWidget>(box, parent);
}

std::unique_ptr<Widget> MakeWidget(ComboBox& list, HWND parent) {
    return std::make_unique<ComboBoxWidget>(list, parent);
}

}  // namespace keldrin::ui
