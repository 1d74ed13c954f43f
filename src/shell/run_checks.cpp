/*
 * Records the choices of a run, then tests them one after another until the first refusal, which
 * is shown to the user and stops the run. The tests read the shared settings variables rather than
 * the choices alone, so AcceptRun has to store the template name before it validates. Some tests
 * also write: typed dates are normalised and old placeholder values are cleared, and these changes
 * stay even when a later test refuses.
 */
#include "shell/run_checks.h"

#include "settings/registry_values.h"
#include "settings/validation.h"

namespace keldrin {
namespace {

std::optional<Refusal> CheckFolders(const Files& files, const Settings& settings) {
    const std::string& templates = settings.TemplateLocation;
    if (!IsTemplateFolder(files, templates)) {
        return Refusal{
            .message =
                "Settings Invalid. The Milestones Professional Template location entered is not "
                "valid or does not contain the necessary template files required",
            .word_wrap = WordWrap::On};
    }
    // With the folder C:\T and the template Plan this looks for C:\T\Plan.MTP.
    if (!files.PathExists(templates + "\\" + settings.TemplateName + ".MTP")) {
        return Refusal{"The Milestones Professional Template selected is not available"};
    }
    if (!files.PathExists(settings.SaveLocation)) {
        return Refusal{"Settings Invalid. The save location entered is not valid"};
    }
    return std::nullopt;
}

// False when the box is shown and holds no date.
bool TakeTypedDate(const Regional& regional, TextBox* box, std::string& setting) {
    // A box that is not shown passes and leaves the stored setting as it was.
    if (!box) return true;
    const std::optional<Date> date = regional.ParseDate(box->Text());
    if (!date) return false;
    setting = regional.ShortDate(*date);
    box->SetText(setting);
    return true;
}

bool FieldsAreSet(const Regional& regional, const Settings& settings) {
    // A stored target date matters only when the target field is the user-defined date, and an
    // empty one is accepted here.
    const bool bad_fixed_date = settings.TargetField == kUserDefinedDate &&
                                !settings.TargetDateText.empty() &&
                                !regional.ParseDate(settings.TargetDateText);
    // For the required progress type, kFailure counts as not set and refuses the run; for the
    // optional fields ForgetFailures turns it into an empty text instead.
    return !settings.ProgressType.empty() && settings.ProgressType != kFailure &&
           !settings.EmptyField.empty() && !settings.MSIDField.empty() &&
           !settings.TargetField.empty() && !bad_fixed_date;
}

// Older generations stored "Failure" for an optional field that was never chosen.
void ForgetFailures(Settings& settings, ProfileData& profile) {
    // The settings variable decides for both: when it holds kFailure, the profile's property is
    // emptied with it so that the two stay in step.
    const auto forget = [](std::string& variable, std::string& property) {
        if (variable == kFailure) variable = property = "";
    };
    forget(settings.DescPrependField, profile.cbDescPrependField);
    forget(settings.ContractField, profile.cbContractField);
    forget(settings.AppendField, profile.cbAppendField);
}

std::optional<Refusal> Validate(const ShellContext& shell, const RunChoices& choices) {
    Settings& settings = shell.settings.variables;
    const Regional& regional = shell.platform.regional;

    if (auto refusal = CheckFolders(shell.platform.files, settings)) return refusal;
    if (!TakeTypedDate(regional, choices.txtUDTargetDate, settings.TargetDateText)) {
        return Refusal{"Settings Invalid. The target date entered is not valid"};
    }
    if (!TakeTypedDate(regional, choices.txtUDContractDate, settings.ContractDateText)) {
        return Refusal{"Settings Invalid. The contract date entered is not valid"};
    }
    if (!FieldsAreSet(regional, settings)) {
        return Refusal{"Settings Invalid. Please check field settings"};
    }
    ForgetFailures(settings, shell.settings.CurrentProfile());
    // One source of events is enough: a typed value or a chosen list. An empty value is refused
    // only when the list is empty or kNoList.
    if (choices.fldMilestoneID.empty() && !IsListChoice(choices.cbLists)) {
        return Refusal{"Please enter a value"};
    }
    if (choices.cbPaths.empty()) return Refusal{"Please select the number of paths"};
    return std::nullopt;
}

}  // namespace

bool AcceptRun(const ShellContext& shell, const RunChoices& choices) {
    // Called for its effect alone: it obtains Microsoft Project when it is not held, before any
    // choice is recorded.
    shell.project.App();
    ProfileData& profile = shell.settings.CurrentProfile();
    profile.cbTemplate = choices.cbTemplate;
    profile.cbEventType = choices.cbEventType;
    profile.cbLists = choices.cbLists;

    if (!choices.chart_program.MilestonesReady()) {
        shell.feedback.ShowMessage(choices.chart_program.Complaint(), WordWrap::Off);
        return false;
    }

    // CheckFolders builds the template's path from this variable, so it must be set before
    // Validate runs.
    shell.settings.variables.TemplateName = choices.cbTemplate;
    // Remembering the choices is a convenience; a registry that refuses must not stop the run.
    profile.SaveReportOptions();

    const std::optional<Refusal> refusal = Validate(shell, choices);
    if (refusal) shell.feedback.ShowMessage(refusal->message, refusal->word_wrap);
    return !refusal;
}

}  // namespace keldrin
