// How any part of the add-in speaks to the user, and the one error handler that all procedures
// share. The shell provides the windows behind it.
#pragma once

#include <string_view>

#include "platform/error.h"

namespace keldrin {

class Form;

enum class WordWrap { Off, On };

// A procedure as the error dialog names it.
struct Procedure {
    std::string_view name;
    std::string_view owner;
};

inline constexpr std::string_view kModuleMain = "Module Main";

class Feedback {
public:
    virtual ~Feedback() = default;

    virtual void ShowMessage(std::string_view text, WordWrap word_wrap) = 0;
    // Writes the main window's status bar, if that window is open.
    virtual void SetStatus(std::string_view text) = 0;
    // Shows the error dialog and marks the run as aborted.
    virtual void ReportError(const Error& error, const Procedure& procedure) noexcept = 0;
    // Shows the form modal and centred on Microsoft Project.
    virtual void ShowFormCentered(Form& form) = 0;
};

// Runs `body` as a procedure with an error handler of its own: a failure is reported and ends the
// body. Answers whether the body ran to its end.
template <class Body>
bool Guarded(Feedback& feedback, const Procedure& procedure, Body&& body) {
    try {
        body();
        return true;
    } catch (...) {
        feedback.ReportError(CurrentError(), procedure);
        return false;
    }
}

// Runs `body` with errors ignored. Answers whether it ran to its end.
template <class Body>
bool Attempt(Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace keldrin
