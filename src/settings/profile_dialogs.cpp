#include "settings/profile_dialogs.h"

#include <string>

#include "common/text.h"
#include "settings/profile_name.h"

namespace keldrin {

bool AcceptsProfileName(const SettingsContext& context, std::string_view name) {
    if (IsValidProfileName(name)) return true;
    context.feedback.ShowMessage(kProfileNameRule, WordWrap::Off);
    return false;
}

frmSaveProfileAs::frmSaveProfileAs(const SettingsContext& context)
    : Form("frmSaveProfileAs", "Save Profile As...", {5400, 1425}), context_(context) {
    bntOK.on_click = [this] { bntOK_Click(); };
    bntCancel.on_click = [this] { Close(); };
}

void frmSaveProfileAs::bntOK_Click() {
    ProfileData& profile = context_.settings.CurrentProfile();
    const std::string old_name = profile.ProfileName();
    const std::string name = Trim(txtValue.Text()).empty() ? old_name : txtValue.Text();

    if (!AcceptsProfileName(context_, name)) {
        txtValue.Focus();
    } else if (!profile.SaveAs(name, /*save_now=*/true)) {
        profile.SaveAs(old_name, /*save_now=*/false);
        context_.feedback.ShowMessage(kSettingsNotSaved, WordWrap::Off);
    } else {
        Close();
    }
}

frmChooseProfile::frmChooseProfile(const SettingsContext& context)
    : Form("frmChooseProfile", "Choose Profile...", {4575, 1125}), context_(context) {
    on_activate = [this] { context_.settings.LoadProfiles(cbProfile); };
    bntOK.on_click = [this] { bntOK_Click(); };
    bntCancel.on_click = [this] { Close(); };
}

void frmChooseProfile::bntOK_Click() {
    // The box is empty at first when the current profile has never been saved.
    if (!AcceptsProfileName(context_, cbProfile.Text())) {
        cbProfile.Focus();
        return;
    }
    CurrentSettings& settings = context_.settings;
    if (!MayLeave(settings.CurrentProfile())) return;
    settings.SwitchProfile(cbProfile.Text());
    settings.GetValues();
    Close();
}

bool frmChooseProfile::MayLeave(ProfileData& profile) const {
    if (!profile.HasChanged()) return true;
    const Answer answer = context_.windowing.Ask(
        "The settings for the current profile have been modified. Would you like to save the "
        "changes?",
        "Change Profile", Buttons::YesNoCancel, Icon::None);
    if (answer != Answer::Yes) return answer == Answer::No;

    // The export options go first: saving the settings forgets that they have changed. Both are
    // tried whatever became of the other.
    const bool options_saved = profile.saveExportOptions();
    if (profile.SaveSettings() && options_saved) return true;
    context_.feedback.ShowMessage(kSettingsNotSaved, WordWrap::Off);
    return false;
}

}  // namespace keldrin
