/*
 * Shows messages, errors and other forms as modal windows centred on the last known place of the
 * Project window, and writes status texts to the main window's status line while there is one.
 * Message and error windows go through ShowWithArrow, which ends in ShowFormCentered like any
 * other form. The shared RunState supplies the prefix of status texts and takes the abort flag.
 */
#include "shell/window_feedback.h"

#include <string>

#include "shell/error_dialog.h"
#include "shell/message_window.h"

namespace keldrin {
namespace {

std::string WithoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

}  // namespace

void WindowFeedback::ShowMessage(std::string_view text, WordWrap word_wrap) {
    Confirm(text, word_wrap);
}

bool WindowFeedback::Confirm(std::string_view text, WordWrap word_wrap) {
    frmMessage message(windowing_, text, word_wrap);
    ShowWithArrow(message);
    return message.Confirmed();
}

void WindowFeedback::SetStatus(std::string_view text) {
    if (!status_bar_) return;
    std::string status;
    // The third of 12 events with the ID 45 gets the prefix "3 of 12 (UID 45): "; a run of one
    // event gets none.
    if (!text.empty() && !run_.EventID.empty() && run_.RunCount > 1) {
        status = std::to_string(run_.RunIndex) + " of " + std::to_string(run_.RunCount) + " (UID " +
                 run_.EventID + "): ";
    }
    status.append(text);
    // A count that ticks faster than anyone can read is not worth a repaint for each tick.
    if (WithoutDigits(status) == WithoutDigits(status_bar_->Text())) {
        status_bar_->SetProgress(status);
    } else {
        status_bar_->SetText(status);
    }
}

void WindowFeedback::ReportError(const Error& error, const Procedure& procedure) noexcept {
    // Set outside the Attempt, so the run stops even if the dialog cannot be shown. The Attempt in
    // turn keeps a failure from leaving this noexcept method, which would end the process.
    run_.RunAborted = true;
    Attempt([&] {
        const std::string status = status_bar_ ? status_bar_->Text() : "";
        diaError dialog(windowing_, automation_, {error, procedure, status, run_.EventID});
        ShowWithArrow(dialog);
    });
}

void WindowFeedback::ShowFormCentered(Form& form) {
    // What a handler leaves unhandled cannot travel up through the window procedure to the host.
    form.on_failure = [this, &form](const Error& error) {
        ReportError(error, {"Form_Event", "Form " + std::string(form.Name())});
    };
    windowing_.ShowModal(form, {ProjectCenterX, ProjectCenterY});
}

void WindowFeedback::CenterOn(const WindowPlace& project_window) {
    const auto [left, top, width, height] = project_window;
    // A top of 100 and a height of 400 points give a centre of 300 points, or 6000 twips.
    ProjectCenterY = RoundToInteger((top + height / 2) * kTwipsPerPoint);
    ProjectCenterX = RoundToInteger((left + width / 2) * kTwipsPerPoint);
}

void WindowFeedback::ShowWithArrow(Form& form) {
    const Cursor previous = windowing_.MousePointer();
    windowing_.SetMousePointer(Cursor::Default);
    ShowFormCentered(form);
    windowing_.SetMousePointer(previous);
}

}  // namespace keldrin
