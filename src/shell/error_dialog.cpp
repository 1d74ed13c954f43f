#include "shell/error_dialog.h"

#include <algorithm>

#include "hosts/support.h"

namespace keldrin {
namespace {

void Heighten(Control& control, int twips) {
    Rect bounds = control.Bounds();
    bounds.height += twips;
    control.SetBounds(bounds);
}

}  // namespace

diaError::diaError(const Windowing& windowing, Automation& automation, const ErrorDetails& details)
    : Form("diaError", "Keldrin Tool Error", {5055, 4710}) {
    lblLineNumber.SetText(std::to_string(details.error.Where().line()));
    lblDesc.SetText(std::to_string(details.error.Number()) + "-" + details.error.Description());
    lblProc.SetText(details.procedure.name);
    lblMod.SetText(details.procedure.owner);
    lblStatusText.SetText(details.status);
    lblUIDText.SetText(details.EventID);
    lblUID.SetVisible(!details.EventID.empty());
    lblUIDText.SetVisible(!details.EventID.empty());
    for (Label* value : {&lblDesc, &lblStatusText, &lblUIDText}) MakeRoomFor(*value, windowing);

    // Enter must not send anything that the user has not chosen to send.
    btnClose.Focus();
    btnClose.on_click = [this] { Close(); };
    btnSend.on_click = [this, &automation] {
        SubmitErrorReport(automation, ReportText());
        Close();
    };
}

// A description often names a file, and is of no use with its end cut off.
void diaError::MakeRoomFor(Label& value, const Windowing& windowing) {
    const Rect row = value.Bounds();
    const int needed = windowing.MeasureLabel(value.Text(), row.width).height;
    if (needed <= row.height) return;

    // The rows below move down by what the text needs beyond the top of the next one.
    const auto below = [&](const Control* control) {
        return control->Container() == &fraDetails && control->Bounds().top > row.top;
    };
    int room = row.height;
    for (const Control* control : Controls()) {
        if (below(control)) room = std::min(room, control->Bounds().top - row.top);
    }
    const int extra = needed - room;
    for (Control* control : Controls()) {
        if (below(control) || control == &btnSend || control == &btnClose) {
            control->SetTop(control->Bounds().top + extra);
        }
    }
    Heighten(value, needed - row.height);
    Heighten(fraDetails, extra);
    SetClientHeight(ClientSize().height + extra);
}

std::string diaError::ReportText() const {
    return "Line: " + lblLineNumber.Text() + "^Error: " + lblDesc.Text() +
           "^Procedure: " + lblProc.Text() + "^Module/Form: " + lblMod.Text() +
           "^Status: " + lblStatusText.Text() + "^";
}

}  // namespace keldrin
