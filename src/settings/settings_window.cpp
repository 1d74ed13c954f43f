/*
 * Fills the settings window from the settings variables and the current profile, and turns the
 * user's input back into both. The constructor connects the handlers and then calls Form_Load,
 * which runs again after a profile switch or a deletion. A save gathers the inputs in Entered, has
 * ValidateSettings sort them, stores what was accepted, and closes the window when nothing was
 * refused and the write succeeded. FormLoading keeps the check for equal fields quiet while the
 * lists are being filled.
 */
#include "settings/settings_window.h"

#include <string>
#include <utility>

#include "settings/field_lists.h"
#include "settings/list_location.h"
#include "settings/profile_dialogs.h"
#include "settings/registry_values.h"

namespace keldrin {
namespace {

constexpr std::string_view kOwner = "Form frmSettings";

// The empty entry has no constant of its own, and leaves the previous one in place.
void ReadField(const ComboBox& list, std::string& name, std::int32_t& constant) {
    // An emptied list leaves the constant as the caller passed it in, so an empty name can stand
    // beside an old constant. Test the name, not the constant, to see whether a field is in use.
    name = FieldNameOf(list.Text());
    if (!name.empty()) constant = list.SelectedData();
}

// The dialog lives only until ShowFormCentered returns. Its copy of the context holds references,
// so it works on the same settings as this window.
template <class Dialog>
void ShowDialog(const SettingsContext& context) {
    Dialog dialog(context);
    context.feedback.ShowFormCentered(dialog);
}

}  // namespace

frmSettings::YesNo::YesNo(Form& form, std::string_view frame_name, int top,
                          std::string_view yes_name, std::string_view no_name, int no_width)
    : frame(form, frame_name, {3360, top, 1455, 315}),
      yes(frame, yes_name, {0, 0, 735, 315}, "Yes"),
      no(frame, no_name, {720, 0, no_width, 315}, "No") {}

// Each button keeps its own copy of the handler, so the caller may pass a temporary. What the
// handler captures by reference must outlive the buttons.
void frmSettings::YesNo::OnChoice(const std::function<void(bool)>& handler) {
    yes.on_click = [handler] { handler(true); };
    no.on_click = [handler] { handler(false); };
}

frmSettings::frmSettings(const SettingsContext& context)
    : Form("frmSettings", "Keldrin Settings", {7950, 9990}), context_(context) {
    // The numbers must be in the list before Form_Load runs, because FillTexts picks one of them
    // by its text.
    for (const std::string_view paths : {"1", "2", "3", "4", "5"}) cbDefaultPaths.Add(paths);
    ConnectCommands();
    ConnectInputs();
    Form_Load();
}

void frmSettings::ConnectCommands() {
    // The handlers capture this or references to members, so they hold only while the window stays
    // at its address.
    on_activate = [this] { Form_Activate(); };
    btnSaveSettings.on_click = mnuSaveSettings.on_click = [this] { btnSaveSettings_Click(); };
    btnClose.on_click = mnuExit.on_click = [this] { Close(); };
    mnuDelete.on_click = [this] { mnuDelete_Click(); };
    // Form_Activate shows what the dialogs have done.
    cmdChangeProfile.on_click = [this] { ShowDialog<frmChooseProfile>(context_); };
    mnuSaveProfile.on_click = [this] { mnuSaveProfile_Click(); };
    btnTemplateLocBrowse.on_click = [this] { btnTemplateLocBrowse_Click(); };
    btnSaveLocBrowse.on_click = [this] { btnSaveLocBrowse_Click(); };
}

void frmSettings::ConnectInputs() {
    ConnectDate(cbTargetField, txtTargetDate);
    ConnectDate(cbContractField, txtContractDate);
    cbProgressType.on_click = [this] { cbProgressType_Click(); };
    cbEmptyField.on_click = [this] { cbEmptyField_Click(); };
    cbMSIDField.on_click = [this] { cbMSIDField_Click(); };

    // These four hold for the next run even when the window is closed without saving.
    Settings& variables = context_.settings.variables;
    // The reference points into CurrentSettings, not at a copy. It survives a save, because
    // btnSaveSettings_Click assigns to the same object instead of replacing it.
    optMEFName.OnChoice([&variables](bool yes) { variables.OptMEFName = yes; });
    optTaskMS.OnChoice([&variables](bool yes) { variables.OptTaskMS = yes; });
    optMD.OnChoice([&variables](bool yes) { variables.OptMD = yes; });
    // This choice also changes the layout, so it goes through ShowCustomCols, which stores the
    // variable too.
    optPD.OnChoice([this](bool yes) { ShowCustomCols(yes); });
}

void frmSettings::ConnectDate(ComboBox& field, TextBox& date) {
    // A typed date takes precedence over the field, so choosing an ordinary field must clear the
    // box; otherwise the hidden date would still win in the next run.
    field.on_click = [&field, &date] {
        const bool typed = field.Text() == kUserDefinedDate;
        date.SetVisible(typed);
        if (!typed) date.SetText("");
    };
    // Rewrites a recognised date in the short regional form. Other text is left as typed, for
    // ValidateSettings to judge on saving.
    date.on_leave = [&regional = context_.regional, &date] {
        if (const auto day = regional.ParseDate(date.Text())) {
            date.SetText(regional.ShortDate(*day));
        }
    };
}

void frmSettings::cbProgressType_Click() {
    ckPercCompText.SetVisible(cbProgressType.Text() != kStatusDate);
}

void frmSettings::cbEmptyField_Click() {
    RefuseSameField(cbEmptyField, cbMSIDField,
                    "The empty text field specified within your project file cannot be the same "
                    "as the field used to identifying the major events");
}

void frmSettings::cbMSIDField_Click() {
    RefuseSameField(cbMSIDField, cbEmptyField,
                    "The text field used to identify the major events cannot be the same as the "
                    "empty field specified within your project file");
}

void frmSettings::RefuseSameField(ComboBox& chosen, const ComboBox& other,
                                  std::string_view message) {
    // While the lists are filled one after the other, one may already show the new profile and the
    // other still the old. If the old profile identifies events by Text1 and the new one has Text1
    // as its empty field, they match for a moment without any conflict, and the user must not be
    // told of one.
    if (FormLoading || chosen.Text() != other.Text()) return;
    context_.feedback.ShowMessage(message, WordWrap::On);
    // Clears the list that was just changed and leaves the other choice alone.
    chosen.Select(ComboBox::kNone);
}

// With the columns hidden, the buttons move up into the place of the frame, from 9360 to its top
// at 8040, and the window shrinks from 10680 to 9390. The frame keeps its position, so the move
// can be reversed.
void frmSettings::ShowCustomCols(bool show) {
    context_.settings.variables.OptPD = show;
    SetOuterHeight(show ? 10680 : 9390);
    const int buttons_top = show ? 9360 : fraCustomCols.Bounds().top;
    btnSaveSettings.SetTop(buttons_top);
    btnClose.SetTop(buttons_top);
    fraCustomCols.SetVisible(show);
}

// Sets every control, so that nothing of another profile is left to be saved into this one.
void frmSettings::Form_Load() {
    // Set before the first control is touched, and cleared after Guarded instead of inside it, so
    // that an error which Guarded absorbs cannot leave the check for equal fields switched off.
    FormLoading = true;
    Guarded(context_.feedback, {"Form_Load", kOwner}, [this] {
        CurrentSettings& settings = context_.settings;
        FillTexts(settings.variables, settings.CurrentProfile());
        FillOptions(settings.variables);
        FillFields(settings.variables);
        // Comes after the filling, during which the option handlers may write to the variables.
        settings.GetValues();
    });
    FormLoading = false;
}

void frmSettings::Form_Activate() {
    // The window is also activated when no profile was switched, for example on return from
    // another program. Filling it then would throw away edits not yet saved, so the name on
    // display is compared first.
    if (txtProfile.Text() == context_.settings.CurrentProfileName()) return;
    // Must come before Form_Load, which takes most of its contents from the variables.
    context_.settings.GetValues();
    Form_Load();
}

void frmSettings::FillTexts(const Settings& variables, const ProfileData& profile) {
    txtProfile.SetText(profile.ProfileName());
    fldTemplateLocation.SetText(variables.TemplateLocation);
    fldSaveLoc.SetText(variables.SaveLocation);
    // A stored number outside the list, such as "7", is shown as 5, and a later save stores that
    // 5.
    if (!cbDefaultPaths.SelectText(profile.cbDefaultPaths)) cbDefaultPaths.SelectText("5");
    // A stored text that is no number shows as blank, which a save turns into "0".
    const bool has_lines = context_.regional.ParseNumber(profile.txtLinesPerPage).has_value();
    txtLinesPerPage.SetText(has_lines ? profile.txtLinesPerPage : "");
    txtContractText.SetText(variables.ContractText);
    txtAppendHeader.SetText(profile.txtAppendHeader);
    fldCustCol1Name.SetText(variables.CustCol1Name);
    fldCustCol2Name.SetText(variables.CustCol2Name);
}

void frmSettings::FillOptions(const Settings& variables) {
    optMEFName.Select(variables.OptMEFName);
    optTaskMS.Select(variables.OptTaskMS);
    optMD.Select(variables.OptMD);
    optPD.Select(variables.OptPD);

    // A status date, or no method at all, leaves no progress value to include. The box is then
    // unchecked as well as hidden, because Entered reads its mark without looking at its
    // visibility.
    const bool has_value = !variables.ProgressType.empty() && variables.ProgressType != kStatusDate;
    ckPercCompText.SetVisible(has_value);
    ckPercCompText.SetChecked(has_value && variables.PercCompText);
}

void frmSettings::FillFields(const Settings& variables) {
    // One catalog, made for the current project application, serves all the lists.
    FieldCatalog catalog(context_.project.App());
    catalog.PopulateComboBox(cbEmptyField, kSpareFields, variables.EmptyField);
    catalog.PopulateComboBox(cbMSIDField, kEventFields, variables.MSIDField);
    catalog.PopulateComboBox(cbTargetField, kTargetDateFields, variables.TargetField);
    // Follows the filling of cbTargetField, because FillDate reads the text chosen there. The
    // contract date below depends on its list in the same way.
    FillDate(txtTargetDate, cbTargetField, variables.TargetDateText);
    catalog.PopulateComboBox(cbContractField, kContractDateFields, variables.ContractField);
    FillDate(txtContractDate, cbContractField, variables.ContractDateText);
    catalog.PopulateComboBox(cbDescPrependField, kActivityTextFields, variables.DescPrependField);
    catalog.PopulateComboBox(cbAppendField, kActivityTextFields, variables.AppendField);
    catalog.PopulateComboBox(cbProgressType, kProgressMethods, variables.ProgressType);
    catalog.PopulateComboBox(cbCustCol1Field, kCustomColumnFields, variables.CustCol1Field);
    catalog.PopulateComboBox(cbCustCol2Field, kCustomColumnFields, variables.CustCol2Field);
}

// A date holds over any field, so it is shown beside any.
void frmSettings::FillDate(TextBox& date, const ComboBox& field, std::string_view text) const {
    const bool is_date = context_.regional.ParseDate(text).has_value();
    date.SetText(is_date ? text : "");
    date.SetVisible(is_date || field.Text() == kUserDefinedDate);
}

// Starts from a copy of the stored values, so whatever has no input here, and any constant that
// ReadField leaves alone, passes through unchanged.
ProfileValues frmSettings::Entered(ProfileValues values) const {
    values.fldTemplateLocation = fldTemplateLocation.Text();
    values.fldSaveLoc = fldSaveLoc.Text();
    values.cbDefaultPaths = cbDefaultPaths.Text();
    values.txtLinesPerPage = txtLinesPerPage.Text();
    values.cbEmptyField = FieldNameOf(cbEmptyField.Text());
    values.cbMSIDField = FieldNameOf(cbMSIDField.Text());
    values.cbTargetField = FieldNameOf(cbTargetField.Text());
    values.txtTargetDate = txtTargetDate.Text();
    ReadField(cbContractField, values.cbContractField, values.cbContractFieldID);
    values.txtContractDate = txtContractDate.Text();
    values.txtContractText = txtContractText.Text();
    ReadField(cbDescPrependField, values.cbDescPrependField, values.cbDescPrependFieldID);
    ReadField(cbAppendField, values.cbAppendField, values.cbAppendFieldID);
    values.txtAppendHeader = txtAppendHeader.Text();
    values.cbProgressType = FieldNameOf(cbProgressType.Text());
    // The check box is stored as 1 or 0, while the option pairs below give -1 or 0.
    values.ckPercCompText = ckPercCompText.Checked() ? 1 : 0;
    values.optMEFName = optMEFName.Value();
    values.optTaskMS = optTaskMS.Value();
    values.optMD = optMD.Value();
    values.optPD = optPD.Value();
    values.fldCustCol1Name = fldCustCol1Name.Text();
    values.cbCustCol1Field = FieldNameOf(cbCustCol1Field.Text());
    values.fldCustCol2Name = fldCustCol2Name.Text();
    values.cbCustCol2Field = FieldNameOf(cbCustCol2Field.Text());
    return values;
}

// What passes its check is stored even when something else is refused.
void frmSettings::btnSaveSettings_Click() {
    Guarded(context_.feedback, {"btnSaveSettings_Click", kOwner}, [this] {
        CurrentSettings& settings = context_.settings;
        ProfileData& profile = settings.CurrentProfile();
        const ProfileValues entered = Entered(profile);
        // The profile serves as the stored side of the comparison, so it must still hold its old
        // values here. It is overwritten further down, once the accepted set is complete.
        const auto [accepted, refusals] =
            ValidateSettings(entered, profile, context_.files, context_.regional);
        for (const Refusal& refusal : refusals) Tell(refusal);

        // These three come from the profile only with a save that passes every check.
        Settings variables = VariablesOf(entered);
        // These moves take the old values out before the assignment below replaces the whole
        // object.
        variables.TemplateName = std::move(settings.variables.TemplateName);
        variables.EventType = std::move(settings.variables.EventType);
        variables.AppendHeader = std::move(settings.variables.AppendHeader);
        // The variables receive what was entered, whereas the profile receives the accepted
        // values, in which a refused input is replaced by the stored one.
        settings.variables = std::move(variables);
        // Assigns only the ProfileValues part and leaves the rest of ProfileData as it is.
        static_cast<ProfileValues&>(profile) = accepted;
        // Three outcomes: a failed write is reported and the window stays open; a write with
        // refusals also leaves it open for correction; a write without refusals reloads the
        // variables and closes it.
        if (!profile.SaveSettings()) {
            context_.feedback.ShowMessage(kSettingsNotSaved, WordWrap::Off);
        } else if (refusals.empty()) {
            settings.GetValues();
            Close();
        }
    });
}

// Called once per refusal, so after several of them the focus rests where the last one that names
// a control put it. With a bad contract date and a bad line count, that is the line count.
void frmSettings::Tell(const Refusal& refusal) {
    context_.feedback.ShowMessage(refusal.message, refusal.word_wrap);
    switch (refusal.focus) {
        case Refusal::Focus::Stays:
            break;
        case Refusal::Focus::TargetField:
            cbTargetField.Focus();
            break;
        case Refusal::Focus::ContractDate:
            txtContractDate.Focus();
            break;
        case Refusal::Focus::LinesPerPage:
            txtLinesPerPage.Focus();
            break;
    }
}

void frmSettings::btnTemplateLocBrowse_Click() {
    Browse(fldTemplateLocation,
           "Choose the folder that conatins the Milestones Professional Template files (.MTP):");
}

void frmSettings::btnSaveLocBrowse_Click() {
    Browse(fldSaveLoc, "Choose the folder that to save the charts to:");
}

void frmSettings::Browse(TextBox& folder, std::string_view prompt) const {
    const std::string chosen = context_.windowing.BrowseForFolder(prompt, folder.Text());
    // An empty answer means that no folder was chosen, and the present text stays.
    if (!chosen.empty()) folder.SetText(chosen);
}

void frmSettings::mnuSaveProfile_Click() {
    ShowDialog<frmSaveProfileAs>(context_);
    // The window closes however the dialog ended, even when no name was given.
    Close();
}

void frmSettings::mnuDelete_Click() {
    CurrentSettings& settings = context_.settings;
    // A copy, because the name is needed for the last check, when another profile may be current.
    const std::string name = settings.CurrentProfileName();
    if (IsDefaultProfile(name)) {
        context_.feedback.ShowMessage(kCannotDeleteDefault, WordWrap::Off);
        return;
    }
    // The file goes first: if it cannot be removed, the registry is untouched and the profile
    // remains whole.
    if (!DeleteProfileListFile(name)) return;

    settings.CurrentProfile().Delete();
    settings.GetValues();
    Form_Load();
    // Looks at the registry itself to learn the outcome, since deleting a key reports nothing and
    // a key with sub-keys stays.
    const bool remains = context_.registry.KeyExists(SectionKey(ProfileSection(name)));
    context_.feedback.ShowMessage(
        remains ? "The profile could not be removed from the registry" : "Profile deleted",
        WordWrap::Off);
}

// Answers whether the file is gone, and tells the user when it is not.
bool frmSettings::DeleteProfileListFile(std::string_view profile_name) const {
    Files& files = context_.files;
    const std::string path = ListFilePath(files, profile_name);
    // A file that does not exist counts as removed, so a profile that never had task lists can be
    // deleted. Remove is tried only on an existing path.
    if (!files.PathExists(path) || Attempt([&] { files.Remove(path); })) return true;
    context_.feedback.ShowMessage(
        "The profile was not deleted, because its task lists could not be removed:\r\n" + path,
        WordWrap::Off);
    return false;
}

}  // namespace keldrin
