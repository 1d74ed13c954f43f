// A form on the screen: a dialog window with a widget for each control. It is one of the system's
// own dialogs, so the keyboard works as everywhere and there is no window class to unregister.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/form.h"
#include "platform/windowing.h"
#include "platform/windows/ui/focus_keeper.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/ui/menu_bar.h"
#include "platform/windows/ui/modality.h"
#include "platform/windows/ui/screen.h"
#include "platform/windows/ui/widget.h"

namespace keldrin::ui {

class FormWindow final : public FormPeer {
public:
    // `center` is in screen twips. `pointer` is read whenever the mouse moves over the window.
    FormWindow(Form& form, Point center, const Cursor& pointer);
    // Closes a form that is still open, without asking it.
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Opens the form above all other windows of the thread, which it disables until it closes.
    void Open();
    HWND Handle() const { return window_.get(); }
    // Answers whether the message was a key for this window, and has been dealt with.
    bool RouteKey(MSG& message);

    void Update(const Control& control, Change change) override;
    void UpdateSize() override;
    void Focus(const Control& control) override;
    void Dismiss() override;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second);
    std::optional<LRESULT> Receive(UINT message, WPARAM first, LPARAM second);
    void OnCommand(int id, UINT code, HWND source);
    LRESULT OnNotify(NMHDR& notice);
    void OnEscape();
    bool OnSetCursor(HWND under_mouse) const;
    void Deliver(const Handler& input);
    void CatchUp();
    void CloseUnasked();

    void CreateWidgets();
    void AddToolTip(HWND target, std::string_view text);
    void Rescale(Scale scale);
    void ShowMenuBar();
    void Resize();
    Widget* WidgetFor(const Control* control) const;
    Widget* WidgetIn(HWND window) const;

    Form& form_;
    const Cursor& pointer_;
    Scale scale_;
    bool mirroring_ = false;  // what the widgets report now is not the user's doing
    bool behind_ = false;     // some widget may have to catch up
    // The window uses the fonts, icons and menu of these, so it has to go first.
    std::map<const Control*, std::unique_ptr<Widget>> widgets_;
    std::optional<MenuBar> menu_;
    ScopedIcon small_icon_;
    ScopedIcon large_icon_;
    ScopedWindow window_;
    ScopedWindow tool_tips_;
    FocusKeeper focus_;
    std::optional<Modality> modality_;
};

HCURSOR SystemCursor(Cursor cursor);

}  // namespace keldrin::ui
