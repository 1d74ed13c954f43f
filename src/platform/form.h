// A window and the base of its controls. Both hold their whole state themselves, so a window's
// logic runs the same with or without a screen; while it is shown, a FormPeer mirrors that state.
// All measures are twips.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace keldrin {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// What is left unset is taken from the system's dialog font.
struct Font {
    std::string_view face;
    double points = 0;
    bool bold = false;
    bool underlined = false;
};

// How a control looks and acts. Each kind of control heeds the members that make sense for it.
struct Style {
    bool hidden = false;
    bool disabled = false;
    bool yellow = false;  // the background of tool tips, which marks a required input
    bool read_only = false;
    bool is_default = false;  // the button that Enter presses
    bool is_cancel = false;   // the button that Esc presses; without one, Esc closes the window
    bool editable = false;    // a combo box whose text may be typed as well as chosen
    bool centered = false;
    bool link = false;  // a label that looks and clicks like a hyperlink
    int max_length = 0;
    Font font;
    std::string_view tool_tip;
};

using Handler = std::function<void()>;

class Control;
class Form;

// What about a control has changed.
enum class Change {
    Text,
    Progress,
    Enabled,
    Visible,
    Bounds,
    Alignment,
    Items,
    ItemAdded,
    Selection
};

// The screen's side of a form that is being shown.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    virtual void Update(const Control& control, Change change) = 0;
    virtual void UpdateSize() = 0;
    virtual void Focus(const Control& control) = 0;
    // Takes the window off the screen at once. Its modal loop ends when the running handler has
    // returned.
    virtual void Dismiss() = 0;
};

// What a control stands in: the form itself, a frame or a menu.
struct Parent {
    Parent(Form& owner) : form(owner) {}
    Parent(Control& control);

    Form& form;
    Control* container = nullptr;
};

// Controls are members of their form. Their order of declaration is the tab order, so a label
// stands just before the input that it names.
class Control {
public:
    // `name` is a literal. `bounds` are relative to the parent. In `text`, "&" marks the mnemonic
    // of a button, check box, option button or menu; everywhere else it is an ordinary character.
    Control(Parent parent, std::string_view name, Rect bounds, std::string_view text = {},
            const Style& style = {});
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string_view Name() const { return name_; }
    Form& Owner() const { return parent_.form; }
    Control* Container() const { return parent_.container; }
    const Style& Look() const { return style_; }

    const std::string& Text() const { return text_; }
    bool Enabled() const { return !style_.disabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return !style_.hidden; }
    void SetVisible(bool visible);
    // Whether it and all that it stands in are enabled and visible.
    bool Usable() const;
    const Rect& Bounds() const { return bounds_; }
    void SetBounds(const Rect& bounds);
    void SetTop(int top);
    void Focus();

protected:
    // Answers whether the text is a new one.
    bool StoreText(std::string_view text, Change change = Change::Text);
    void SetCentered(bool centered);
    void Changed(Change change) const;

private:
    Parent parent_;
    std::string_view name_;
    Rect bounds_;
    std::string text_;
    Style style_;
};

// A form is made for one showing: its constructor is its load step, Windowing::ShowModal shows it.
class Form {
public:
    // An empty caption gives a window without title bar.
    Form(std::string_view name, std::string_view caption, Size client_size);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // When it is first shown, and again whenever another form above it has closed.
    Handler on_activate;
    // Every millisecond or so while it is shown.
    Handler on_timer;
    // Asked at every attempt to close; false keeps the window open.
    std::function<bool()> can_close;
    // Whether Esc closes it when no button takes Esc.
    bool closes_on_escape = true;
    // Once, just before the window leaves the screen.
    Handler on_unload;
    // Receives what a handler throws, which would otherwise be lost.
    std::function<void(const Error&)> on_failure;

    std::string_view Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    const std::vector<Control*>& Controls() const { return controls_; }
    const Control* FocusedControl() const { return focused_; }

    // The outer measures include title bar, menu and borders. Until one is set, the client size
    // decides it.
    Size ClientSize() const { return client_size_; }
    std::optional<int> OuterWidth() const { return outer_width_; }
    std::optional<int> OuterHeight() const { return outer_height_; }
    void SetClientHeight(int height);
    void SetOuterWidth(int width);
    void SetOuterHeight(int height);

    bool IsOpen() const { return peer_ != nullptr; }
    void Close();

    // For the platform: the form is on the screen from now until it closes.
    void Open(FormPeer& peer) { peer_ = &peer; }
    // For the platform: the form has become the topmost one.
    void Activate();
    // For the platform: runs one input of the user. Nothing thrown gets past it.
    void Deliver(const Handler& input) const noexcept;

private:
    friend class Control;

    std::string_view name_;
    std::string caption_;
    Size client_size_;
    std::optional<int> outer_width_;
    std::optional<int> outer_height_;
    std::vector<Control*> controls_;
    const Control* focused_ = nullptr;
    FormPeer* peer_ = nullptr;
    bool activating_ = false;
    bool closing_ = false;
};

// Calls a handler if there is one.
template <class... Values>
void Raise(const std::function<void(Values...)>& handler, Values... values) {
    if (handler) handler(values...);
}

}  // namespace keldrin
