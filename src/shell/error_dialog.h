// The dialog that tells of an unexpected failure and offers to send it to the maker.
#pragma once

#include <string>
#include <string_view>

#include "common/feedback.h"
#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/windowing.h"

namespace keldrin {

// Holds references and views and owns nothing, so the error, the procedure and the texts must stay
// alive while it is in use.
struct ErrorDetails {
    const Error& error;
    const Procedure& procedure;
    std::string_view status;
    std::string_view EventID;
};

// The constructor writes the details into the value labels, then lets MakeRoomFor enlarge the
// three that can hold long text. Sending reads the labels back, so ErrorDetails is not needed by
// then, but the automation object must outlive the window.
class diaError : public Form {
public:
    diaError(const Windowing& windowing, Automation& automation, const ErrorDetails& details);

private:
    // Suppose the description needs 600. Its top is 480 and the next row starts at 840, so the
    // room is 360 and the rows below, the buttons, the frame and the window all gain 240. The
    // label grows from 375 to 600 and ends at 1080, exactly where the next row now starts.
    void MakeRoomFor(Label& value, const Windowing& windowing);
    std::string ReportText() const;

    // clang-format off
    Label lblHeading{*this, "lblHeading", {120, 120, 4815, 300},
        "An Unexpected Error Has Just Occurred",
        {.centered = true, .font = {.points = 10, .bold = true}}};
    Label lblAdvice{*this, "lblAdvice", {120, 480, 4815, 450},
        "Please exit this project file without saving and contact Varno support if "
        "assistance is required."};
    Label Label1{*this, "Label1", {120, 960, 4815, 675},
        "You can also try the 'Check Schedule' utility under the Help menu to check for "
        "known schedule issues which can cause the Keldrin from being determined."};
    Label lblReportError{*this, "lblReportError", {120, 1665, 4815, 450},
        "If you would like to report this error, select 'Send Error' below and it "
        "will be transmitted to Varno for review."};

    Frame fraDetails{*this, "fraDetails", {120, 2160, 4815, 1935}, "Error Details"};
    Label lblLineCaption{fraDetails, "lblLineCaption", {120, 240, 1065, 240}, "Line Number"};
    Label lblLineNumber{fraDetails, "lblLineNumber", {1200, 240, 1095, 240}};
    Label lblDescCaption{fraDetails, "lblDescCaption", {120, 480, 1065, 240}, "Description"};
    // Reaches 480 + 375 = 855, a little past the next row at 840, which is why MakeRoomFor
    // measures room up to that row and not by the label's height.
    Label lblDesc{fraDetails, "lblDesc", {1200, 480, 3495, 375}};
    Label lblProcCaption{fraDetails, "lblProcCaption", {120, 840, 1065, 240}, "Procedure"};
    Label lblProc{fraDetails, "lblProc", {1200, 840, 3495, 240}};
    Label lblModCaption{fraDetails, "lblModCaption", {120, 1080, 1065, 240}, "Module"};
    Label lblMod{fraDetails, "lblMod", {1200, 1080, 3495, 240}};
    Label lblStatusCaption{fraDetails, "lblStatusCaption", {120, 1320, 1065, 240}, "Status Text"};
    Label lblStatusText{fraDetails, "lblStatusText", {1200, 1320, 3495, 240}};
    Label lblUID{fraDetails, "lblUID", {120, 1560, 1065, 240}, "Event ID"};
    Label lblUIDText{fraDetails, "lblUIDText", {1200, 1560, 3495, 240}};

    // Both buttons lie on the form and not in the frame, so MakeRoomFor has to name them to move
    // them.
    Button btnSend{*this, "btnSend", {1140, 4215, 1335, 375}, "&Send Error"};
    Button btnClose{*this, "btnClose", {2580, 4215, 1335, 375},
        "&Close", {.is_default = true, .is_cancel = true}};
    // clang-format on
};

}  // namespace keldrin
