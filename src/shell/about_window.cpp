/*
 * Completes the window whose controls the class lays out: it sets the one text that depends on the
 * clock and gives each button and link its action.
 */
#include "shell/about_window.h"

#include <string>

#include "shell/maker.h"
#include "shell/system_info.h"

namespace keldrin {
namespace {

constexpr std::string_view kCredits =
    "Keldrin is made by the engineers of Varno.\r\n\r\n"
    "Microsoft Project and PowerPoint are trademarks of Microsoft Corporation.\r\n"
    "Milestones Professional is a trademark of its owner.";

}  // namespace

frmAbout::frmAbout(const Platform& platform, Feedback& feedback)
    : Form("frmAbout", "About " + std::string(product::kDisplayName), {5520, 3735}) {
    lblCpy.SetText(MakersNotice(platform.clock));

    btnAboutOK.on_click = [this] { Close(); };
    // The handlers run long after the constructor has returned and still refer to the caller's
    // platform and feedback, so both must outlive the window.
    btnAboutSysInfo.on_click = [&] {
        StartSysInfo(platform.registry, platform.files, platform.desktop, feedback);
    };
    btnMoreInfo.on_click = [&] { feedback.ShowMessage(kCredits, WordWrap::Off); };
    lblEmailLink.on_click = [&] {
        platform.desktop.OpenAddress("mailto:" + std::string(product::kMailAddress));
    };
    lblWebLink.on_click = [&] { platform.desktop.OpenAddress(product::kWebAddress); };
}

}  // namespace keldrin
