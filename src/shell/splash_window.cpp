#include "shell/splash_window.h"

#include <utility>

#include "shell/main_window.h"
#include "shell/maker.h"

namespace keldrin {

frmSplash::frmSplash(const ShellContext& shell)
    : Form("frmSplash", "", {5760, 2880}), shell_(shell) {
    shell.project.Renew();
    lblNotice.SetText(MakersNotice(shell.platform.clock));
    on_timer = [this] { SplashTimer_Timer(); };
}

void frmSplash::SplashTimer_Timer() {
    // The timer keeps running while a message is open.
    if (std::exchange(ticked_, true)) return;

    bool has_project = false;
    // A failure to reach Project leaves the flag false and so counts as no project.
    Attempt([&] { has_project = shell_.project.App().ProjectCount() != 0; });
    if (!has_project) {
        shell_.feedback.ShowMessage("No Microsoft Project File Loaded. Closing Application",
                                    WordWrap::Off);
        Close();
        return;
    }
    // The splash closes first, so it does not stay behind the modal main window.
    Close();
    frmMain main_window(shell_);
    shell_.feedback.ShowFormCentered(main_window);
}

}  // namespace keldrin
