// Feedback through the add-in's own windows: message window, status bar and error dialog.
#pragma once

#include <string_view>

#include "common/feedback.h"
#include "common/run_state.h"
#include "hosts/project.h"
#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/windowing.h"

namespace keldrin {

class WindowFeedback : public Feedback {
public:
    WindowFeedback(Windowing& windowing, Automation& automation, RunState& run)
        : windowing_(windowing), automation_(automation), run_(run) {}

    void ShowMessage(std::string_view text, WordWrap word_wrap) override;
    void SetStatus(std::string_view text) override;
    void ReportError(const Error& error, const Procedure& procedure) noexcept override;
    void ShowFormCentered(Form& form) override;

    // ShowMessage, answering whether the user pressed OK rather than the close box.
    bool Confirm(std::string_view text, WordWrap word_wrap);

    // Where windows open from now on.
    void CenterOn(const WindowPlace& project_window);
    // Null while the main window is not open.
    void SetStatusBar(StatusLine* status_bar) { status_bar_ = status_bar; }

private:
    void ShowWithArrow(Form& form);

    Windowing& windowing_;
    Automation& automation_;
    RunState& run_;
    StatusLine* status_bar_ = nullptr;
    int ProjectCenterX = 0;
    int ProjectCenterY = 0;
};

}  // namespace keldrin
