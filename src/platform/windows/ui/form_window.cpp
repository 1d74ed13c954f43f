#include "platform/windows/ui/form_window.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "platform/windows/ui/control_ids.h"
#include "platform/windows/ui/images.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

// What a form's outer measures allow for borders, title bar and menu. The real ones vary with the
// version of Windows, and must not take their room from the controls.
constexpr Size kFrameTwips{90, 390};
constexpr int kMenuBarTwips = 300;

constexpr int kToolTipTwips = 4800;
constexpr UINT_PTR kFormTimer = 1;
constexpr UINT_PTR kCatchUpTimer = 2;
constexpr UINT kCatchUpMilliseconds = 100;

DWORD StyleOf(const Form& form) {
    return WS_POPUP | (form.Caption().empty() ? WS_BORDER : WS_CAPTION | WS_SYSMENU);
}

class FlagRaised {
public:
    explicit FlagRaised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~FlagRaised() { flag_ = before_; }
    FlagRaised(const FlagRaised&) = delete;
    FlagRaised& operator=(const FlagRaised&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

HCURSOR SystemCursor(Cursor cursor) {
    return LoadCursorW(nullptr, cursor == Cursor::Wait ? IDC_WAIT : IDC_ARROW);
}

FormWindow::FormWindow(Form& form, Point center, const Cursor& pointer)
    : form_(form),
      pointer_(pointer),
      scale_(Scale::Of(nullptr)),
      window_(CreateEmptyDialog(FrontWindow(), StyleOf(form), WS_EX_CONTROLPARENT, Procedure)),
      focus_(Handle()) {
    const POINT middle{scale_.Pixels(center.x), scale_.Pixels(center.y)};
    SetWindowTextW(Handle(), Widen(form.Caption()).c_str());
    CenterOn(Handle(), middle);  // on the monitor whose resolution counts
    CreateWidgets();
    Rescale(Scale::Of(Handle()));
    for (const auto& [control, widget] : widgets_) widget->ShowEverything();
    CenterOn(Handle(), middle);
    SetWindowLongPtrW(Handle(), DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

FormWindow::~FormWindow() {
    CloseUnasked();
    SetWindowLongPtrW(Handle(), DWLP_USER, 0);
    SetMenu(Handle(), nullptr);
}

void FormWindow::Open() {
    modality_.emplace();
    form_.Open(*this);
    if (const Control* wanted = form_.FocusedControl()) Focus(*wanted);
    ShowWindow(Handle(), SW_SHOW);
    focus_.Restore();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (form_.on_timer) SetTimer(Handle(), kFormTimer, USER_TIMER_MINIMUM, nullptr);
    form_.Activate();
}

bool FormWindow::RouteKey(MSG& message) {
    if (!form_.IsOpen() || GetAncestor(message.hwnd, GA_ROOT) != Handle()) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        Widget* widget = WidgetIn(message.hwnd);
        if (const Handler input = widget ? widget->OnEnterKey() : nullptr) {
            Deliver(input);
            return true;
        }
    }
    return menu_->TranslateShortcut(Handle(), message) || IsDialogMessageW(Handle(), &message);
}

void FormWindow::Update(const Control& control, Change change) {
    Widget* widget = WidgetFor(&control);
    if (!widget) return ShowMenuBar();

    const FlagRaised mirroring(mirroring_);
    const bool affects_focus = change == Change::Enabled || change == Change::Visible;
    if (affects_focus) focus_.Remember();
    widget->Show(change);
    if (affects_focus) focus_.Restore();
    const bool may_be_put_off = change == Change::ItemAdded || change == Change::Progress;
    if (may_be_put_off && !std::exchange(behind_, true)) {
        SetTimer(Handle(), kCatchUpTimer, kCatchUpMilliseconds, nullptr);
    }
}

void FormWindow::UpdateSize() {
    Resize();
    KeepOnWorkArea(Handle());
}

void FormWindow::Focus(const Control& control) {
    if (const Widget* widget = WidgetFor(&control)) focus_.MoveTo(widget->Handle());
}

void FormWindow::Dismiss() {
    KillTimer(Handle(), kFormTimer);
    // Were the window beneath still disabled, Windows would activate some other program.
    modality_.reset();
    HWND owner = GetWindow(Handle(), GW_OWNER);
    if (owner && GetActiveWindow() == Handle()) SetActiveWindow(owner);
    ShowWindow(Handle(), SW_HIDE);
    PostMessageW(Handle(), WM_NULL, 0, 0);  // wakes the modal loop
}

INT_PTR CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM first, LPARAM second) try {
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    const auto answer = self ? self->Receive(message, first, second) : std::nullopt;
    if (!answer) return FALSE;
    if (IsColorRequest(message)) return *answer;
    SetWindowLongPtrW(window, DWLP_MSGRESULT, *answer);
    return TRUE;
} catch (...) {
    // Only drawing and layout fail this way; a handler's failure has gone to its form.
    return FALSE;
}

std::optional<LRESULT> FormWindow::Receive(UINT message, WPARAM first, LPARAM second) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(first), HIWORD(first), reinterpret_cast<HWND>(second));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<NMHDR*>(second));
        case WM_TIMER:
            first == kCatchUpTimer ? CatchUp() : Deliver(form_.on_timer);
            return 0;
        case WM_CLOSE:
            Deliver([this] { form_.Close(); });
            return 0;
        case WM_DESTROY:  // along with the host's window
            CloseUnasked();
            return 0;
        case WM_ACTIVATE:
            LOWORD(first) == WA_INACTIVE ? focus_.Remember() : focus_.Restore();
            return 0;
        case WM_SETFOCUS:
            focus_.Restore();
            return 0;
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(first))) return TRUE;
            return std::nullopt;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (const Widget* widget = WidgetIn(reinterpret_cast<HWND>(second))) {
                return reinterpret_cast<LRESULT>(widget->Color(reinterpret_cast<HDC>(first)));
            }
            return std::nullopt;
        case WM_DRAWITEM: {
            const auto& request = *reinterpret_cast<DRAWITEMSTRUCT*>(second);
            if (const Widget* widget = WidgetIn(request.hwndItem)) widget->Draw(request);
            return TRUE;
        }
        case WM_DPICHANGED: {
            const auto& place = *reinterpret_cast<RECT*>(second);
            MoveWindow(Handle(), place.left, place.top, place.right - place.left,
                       place.bottom - place.top, TRUE);
            Rescale(Scale(LOWORD(first)));
            return 0;
        }
        default:
            return std::nullopt;
    }
}

void FormWindow::OnCommand(int id, UINT code, HWND source) {
    if (id == IDCANCEL) return OnEscape();
    const Control* control = ControlWithId(form_, id);
    if (!control || !control->Usable()) return;
    if (Widget* widget = WidgetFor(control)) return Deliver(widget->OnCommand(code));
    if (const auto* item = dynamic_cast<const MenuItem*>(control); item && !source) {
        Deliver(item->on_click);
    }
}

LRESULT FormWindow::OnNotify(NMHDR& notice) {
    LRESULT answer = 0;
    if (Widget* widget = WidgetIn(notice.hwndFrom)) Deliver(widget->OnNotify(notice, answer));
    return answer;
}

void FormWindow::OnEscape() {
    for (const Control* control : form_.Controls()) {
        if (control->Look().is_cancel) return OnCommand(IdOf(*control), BN_CLICKED, nullptr);
    }
    if (form_.closes_on_escape) Deliver([this] { form_.Close(); });
}

bool FormWindow::OnSetCursor(HWND under_mouse) const {
    const Control* control = ControlWithId(form_, GetDlgCtrlID(under_mouse));
    if (pointer_ == Cursor::Wait) {
        SetCursor(SystemCursor(pointer_));
    } else if (control && control->Look().link) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
    } else {
        return false;
    }
    return true;
}

void FormWindow::Deliver(const Handler& input) {
    if (!input || mirroring_ || !form_.IsOpen()) return;
    for (const auto& [control, widget] : widgets_) widget->Collect();
    form_.Deliver(input);
    CatchUp();
}

void FormWindow::CatchUp() {
    if (!std::exchange(behind_, false)) return;
    KillTimer(Handle(), kCatchUpTimer);
    for (const auto& [control, widget] : widgets_) widget->CatchUp();
}

void FormWindow::CloseUnasked() {
    if (!form_.IsOpen()) return;
    form_.can_close = nullptr;
    form_.Close();
}

void FormWindow::CreateWidgets() {
    for (Control* control : form_.Controls()) {
        const Widget* frame = WidgetFor(control->Container());
        std::unique_ptr<Widget> widget =
            MakeWidgetFor(*control, frame ? frame->Handle() : Handle());
        if (!widget) continue;
        const Style& look = control->Look();
        if (look.is_default) SendMessageW(Handle(), DM_SETDEFID, IdOf(*control), 0);
        if (!look.tool_tip.empty()) AddToolTip(widget->Handle(), look.tool_tip);
        widgets_.emplace(control, std::move(widget));
    }
}

void FormWindow::AddToolTip(HWND target, std::string_view text) {
    if (!tool_tips_) {
        tool_tips_.reset(Created(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                                 WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0, Handle(),
                                                 nullptr, nullptr, nullptr)));
        SendMessageW(tool_tips_.get(), TTM_SETMAXTIPWIDTH, 0, scale_.Pixels(kToolTipTwips));
    }
    std::wstring wide = Widen(text);
    const TTTOOLINFOW tool{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                           .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                           .hwnd = Handle(),
                           .uId = reinterpret_cast<UINT_PTR>(target),
                           .lpszText = wide.data()};
    Send(tool_tips_.get(), TTM_ADDTOOLW, 0, &tool);
}

void FormWindow::Rescale(Scale scale) {
    scale_ = scale;
    const auto show_icon = [this](WPARAM which, ScopedIcon& held, int side) {
        const ScopedIcon previous = std::exchange(held, RenderWindowIcon(side));
        Send(Handle(), WM_SETICON, which, held.get());
    };
    show_icon(ICON_SMALL, small_icon_, scale.SmallIcon());
    show_icon(ICON_BIG, large_icon_, 2 * scale.SmallIcon());
    ShowMenuBar();
    Resize();
    for (const auto& [control, widget] : widgets_) widget->Rescale(scale);
}

void FormWindow::ShowMenuBar() {
    const auto previous = std::exchange(menu_, MenuBar(form_, scale_));
    SetMenu(Handle(), menu_->Handle());
}

void FormWindow::Resize() {
    Size client = form_.ClientSize();
    if (const auto width = form_.OuterWidth()) client.width = *width - kFrameTwips.width;
    if (const auto height = form_.OuterHeight()) {
        client.height = *height - kFrameTwips.height - (menu_->Handle() ? kMenuBarTwips : 0);
    }
    ResizeClientArea(Handle(), scale_.Pixels(client.width), scale_.Pixels(client.height));
}

Widget* FormWindow::WidgetFor(const Control* control) const {
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second.get();
}

Widget* FormWindow::WidgetIn(HWND window) const {
    Widget* widget = WidgetFor(ControlWithId(form_, GetDlgCtrlID(window)));
    return widget && widget->Handle() == window ? widget : nullptr;
}

}  // namespace keldrin::ui
