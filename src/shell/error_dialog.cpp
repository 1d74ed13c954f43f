#include "shell/error_dialog.h"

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
    const int extra = windowing.MeasureLabel(value.Text(), row.width).height - row.height;
    if (extra <= 0) return;

    for (Control* control : Controls()) {
        const bool below = control->Container() == &fraDetails && control->Bounds().top > row.top;
        if (below || control == &btnSend || control == &btnClose) {
            control->SetTop(control->Bounds().top + extra);
        }
    }
    Heighten(value, extra);
    Heighten(fraDetails, extra);
    SetClientHeight(ClientSize().height + extra);
}

std::string diaError::ReportText() const {
    return "Line: " + lblLineNumber.Text() + "^Error: " + lblDesc.Text() +
           "^Procedure: " + lblProc.Text() + "^Module/Form: " + lblMod.Text() +
           "^Status: " + lblStatusText.Text() + "^";
}

}  // namespace keldrin
