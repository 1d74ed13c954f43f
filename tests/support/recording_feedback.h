// Feedback that notes what the user would have been told.
#pragma once

#include <string>
#include <vector>

#include "common/feedback.h"
#include "common/run_state.h"
#include "platform/windowing.h"

namespace keldrin::test {

// Collects messages, statuses and errors in the order of the calls instead of showing them.
// ReportError also sets run.RunAborted, which nothing here clears. Forms are run by the windowing
// given, which is held by reference and must outlive this object.
class RecordingFeedback : public Feedback {
public:
    explicit RecordingFeedback(Windowing& windowing) : windowing_(windowing) {}

    RunState run;
    std::vector<std::string> messages;
    std::vector<std::string> statuses;
    std::vector<std::string> errors;  // "procedure: description"

    void ShowMessage(std::string_view text, WordWrap /*word_wrap*/) override {
        messages.emplace_back(text);
    }

    void SetStatus(std::string_view text) override { statuses.emplace_back(text); }

    void ReportError(const Error& error, const Procedure& procedure) noexcept override {
        errors.push_back(std::string(procedure.name) + ": " + error.Description());
        run.RunAborted = true;
    }

    void ShowFormCentered(Form& form) override {
        // Set before the form runs, so that a failure inside it lands in errors under the form's
        // name.
        form.on_failure = [&](const Error& error) { ReportError(error, {form.Name()}); };
        windowing_.ShowModal(form, {});
    }

private:
    Windowing& windowing_;
};

}  // namespace keldrin::test
