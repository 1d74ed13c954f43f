/*
 * Runs the main window, from which the user picks an event or a list and starts the analysis. The
 * constructor connects the handlers, then Form_Load reads the profile, checks the schedule and
 * fills the boxes; a change of profile goes through Form_Load again. Run gathers the contents of
 * the controls into one RunChoices and passes it to AcceptRun and RunEvents, with the window
 * locked meanwhile. The settings and feedback objects belong to the shell and are shared with the
 * windows opened from the menus.
 */
#include "shell/main_window.h"

#include <array>

#include "common/product.h"
#include "export/export_window.h"
#include "hosts/support.h"
#include "lists/check_schedule_window.h"
#include "lists/list_manager_window.h"
#include "settings/settings_window.h"
#include "shell/about_window.h"
#include "shell/event_search.h"
#include "shell/maker.h"
#include "shell/run_driver.h"

namespace keldrin {
namespace {

constexpr std::string_view kOwner = kRunProcedure.owner;

// The host refuses to move the selection while a cell is being edited.
bool InEditMode(const ProjectApp& app) {
    // Selecting serves purely as a probe: if it fails, for whatever reason, the host is taken to
    // be in edit mode.
    return !Attempt([&] { app.SelectRow(0); });
}

bool ShowsTasks(const Project& project) {
    constexpr int kGantt = 1;
    constexpr int kTaskSheet = 5;
    constexpr int kTaskUsage = 14;
    const int screen = project.ScreenOfView(project.CurrentView());
    return screen == kGantt || screen == kTaskSheet || screen == kTaskUsage;
}

TextBox* IfShown(TextBox& box) {
    return box.Visible() ? &box : nullptr;
}

}  // namespace

frmMain::frmMain(const ShellContext& shell)
    : Form("frmMain", product::kDisplayName, {5400, 3925}),
      shell_(shell),
      UpdateInfo(FetchUpdateInfo(shell.platform.automation)) {
    for (const auto type : {kSettingsDefault, kIdField, kUniqueIdField}) cbEventType.Add(type);
    for (const auto* count : {"1", "2", "3", "4", "5"}) cbPaths.Add(count);
    // Nothing was fetched if this is empty, and mnuUpdate_Click relies on the entry being disabled
    // then.
    mnuUpdate.SetEnabled(!UpdateInfo.empty());

    ConnectMenus();
    cbProfile.on_click = [this] { cbProfile_Click(); };
    cbLists.on_click = [this] { cbLists_Click(); };
    btnRun.on_click = [this] { btnRun_Click(); };
    on_activate = [this] { Form_Activate(); };
    can_close = [this] { return !running_; };
    // It closes by its Exit entry or its close box; a stray Esc must not end the session.
    closes_on_escape = false;
    on_unload = [this] { shell_.platform.desktop.CloseAllHelp(); };

    shell_.feedback.SetStatusBar(&StatusBar);
    // Connected before Form_Load, which reads the settings, so that the date boxes can follow that
    // first read too.
    shell_.settings.on_values = [this] { LayOutDateBoxes(); };
    Form_Load();
    // The field is disabled while a list is chosen, and a list may already have been selected
    // during loading.
    if (fldMilestoneID.Enabled()) fldMilestoneID.Focus();
}

frmMain::~frmMain() {
    // The settings and feedback objects live longer than this window. Without these two lines they
    // would keep a callback into it and a pointer to its status bar after both are gone.
    shell_.settings.on_values = nullptr;
    shell_.feedback.SetStatusBar(nullptr);
}

// Steps inside Attempt may fail without stopping the rest, while any other error ends the loading
// and goes to Guarded. The settings must be read first, because the later steps take the event
// field, the template folder and the profile from them.
void frmMain::Form_Load() {
    Guarded(shell_.feedback, {"Form_Load", kOwner}, [&] {
        const ProjectApp& app = shell_.project.App();

        // The menus of earlier installations left this file behind.
        Files& files = shell_.platform.files;
        Attempt([&] { files.Remove(files.ModuleFolder() + "\\frmMain.ini"); });

        shell_.settings.GetValues();
        // Must precede PrefillEvent, which reads the selected event type to know which field to
        // take the identifier from.
        Attempt([&] {
            const ProfileData& profile = shell_.settings.CurrentProfile();
            cbEventType.SelectText(profile.cbEventType);
            cbPaths.SelectText(profile.cbDefaultPaths);
        });

        CheckSchedule(app);
        // CheckSchedule disables Run when it refuses the schedule, so the button's state tells
        // whether there is a usable task to read.
        if (btnRun.Enabled()) Attempt([&] { PrefillEvent(app); });

        chart_program_ = DetectChartProgram(shell_.platform.registry);
        // A missing chart program is reported but does not disable Run.
        if (!chart_program_.MilestonesReady()) {
            shell_.feedback.ShowMessage(chart_program_.Complaint(), WordWrap::Off);
        }
        Populate_Template_Options();
        Populate_cbLists();
    });
}

void frmMain::Form_Activate() {
    Guarded(shell_.feedback, {"Form_Activate", "frmMain"}, [&] {
        shell_.settings.LoadProfiles(cbProfile);
        Populate_cbLists();
    });
}

// Edit mode and an empty schedule exclude each other here, but the view is tested in either case.
// An empty schedule in a resource view therefore brings two messages, and any one refusal is
// enough to disable Run.
void frmMain::CheckSchedule(const ProjectApp& app) {
    const auto refuse = [this](std::string_view message) {
        shell_.feedback.ShowMessage(message, WordWrap::Off);
        btnRun.SetEnabled(false);
    };
    if (InEditMode(app)) {
        refuse("This tool cannot be utilized while Microsoft project is in edit mode");
    } else if (app.ActiveProject().Tasks().Count() < 1) {
        refuse("This tool cannot be utilized without a valid schedule loaded.");
    }
    if (!ShowsTasks(app.ActiveProject())) {
        refuse("A Task based view must be applied/selected in order for this tool to run");
    }
}

// Offers the active task as the event. With the settings' default chosen, the field comes from the
// profile; if the profile names none, or no task is active, the box keeps its text.
void frmMain::PrefillEvent(const ProjectApp& app) {
    const std::string& field = cbEventType.Text() == kSettingsDefault
                                   ? shell_.settings.variables.MSIDField
                                   : cbEventType.Text();
    if (field.empty()) return;
    if (const std::optional<Task> task = app.ActiveTask()) {
        fldMilestoneID.SetText(task->GetField(app.FieldNameToFieldConstant(field)));
    }
}

// A date is asked for here when the profile wants it typed but does not fix it.
void frmMain::LayOutDateBoxes() {
    // By the number of boxes shown.
    constexpr std::array kBoxTop{2820, 3260};
    constexpr std::array kRunTop{3000, 3300, 3720};
    constexpr std::array kWindowHeight{4660, 5040, 5385};

    // Counts the boxes placed so far and afterwards selects the matching layout. With one box
    // shown, it stands at 2820 with its label at 2910, Run moves to 3300, the window is 5040 high
    // and the status bar lies at 5040 - 1035 = 4005.
    std::size_t shown = 0;
    const auto place = [&](TextBox& box, Label& label, const std::string& field,
                           const std::string& fixed_date) {
        const bool asked =
            field == kUserDefinedDate && !shell_.platform.regional.ParseDate(fixed_date);
        box.SetVisible(asked);
        label.SetVisible(asked);
        // Leaves the count alone, so a contract date asked for by itself takes the upper place at
        // 2820 and not the lower one.
        if (!asked) return;
        box.SetTop(kBoxTop.at(shown++));
        label.SetTop(box.Bounds().top + 90);
    };
    const Settings& settings = shell_.settings.variables;
    place(txtUDTargetDate, lblUDTargetDate, settings.TargetField, settings.TargetDateText);
    place(txtUDContractDate, lblUDContractDate, settings.ContractField, settings.ContractDateText);

    SetOuterHeight(kWindowHeight.at(shown));
    btnRun.SetTop(kRunTop.at(shown));
    StatusBar.SetTop(kWindowHeight.at(shown) - 1035);
}

void frmMain::Populate_Template_Options() {
    Guarded(shell_.feedback, {"Populate_Template_Options", kOwner}, [&] {
        const Platform& platform = shell_.platform;
        const std::string& folder = shell_.settings.variables.TemplateLocation;
        // The trailing separator makes the test ask for a folder, so a file of the same name
        // should not pass.
        if (folder.empty() || !platform.files.PathExists(folder + "\\")) return;

        std::string wanted = shell_.settings.CurrentProfile().cbTemplate;
        if (wanted.empty()) wanted = "Keldrin";
        // File names ignore letter case, so the profile's choice may be spelt otherwise.
        wanted = platform.regional.UpperCase(wanted);
        cbTemplate.Clear();
        // Selected before the templates are added, so the prompt remains the choice when none of
        // them matches the profile's.
        cbTemplate.Select(cbTemplate.Add("Select the Chart Template"));
        for (const std::string& name : TemplateNames(platform.files, folder)) {
            const int entry = cbTemplate.Add(name);
            if (platform.regional.UpperCase(name) == wanted) cbTemplate.Select(entry);
        }
    });
}

void frmMain::Populate_cbLists() {
    Guarded(shell_.feedback, {"Populate_cbLists", kOwner}, [&] {
        const Platform& platform = shell_.platform;
        const std::string profile = shell_.settings.CurrentProfileName();
        // The stored lists and the box are emptied together before anything is read. If reading
        // fails, both agree that there are no lists, and the entry for no list stays selected.
        Lists.clear();
        cbLists.Clear();
        cbLists.Select(cbLists.Add(kNoList));

        Lists = ReadLists(platform.files, platform.regional, profile);
        const std::string last = LastListSelected(platform.registry, profile);
        for (const ListInfo& list : Lists) {
            const int entry = cbLists.Add(list.ListName);
            if (!last.empty() && list.ListName == last) cbLists.Select(entry);
        }
    });
}

void frmMain::cbLists_Click() {
    // A list brings its own events, so the typed identifier and its field apply only while no list
    // is chosen.
    const bool event_is_typed = !IsListChoice(cbLists.Text());
    fldMilestoneID.SetEnabled(event_is_typed);
    cbEventType.SetEnabled(event_is_typed);
}

void frmMain::cbProfile_Click() {
    // Picking the current profile again must not reach Form_Load, which would reset the event
    // type, the number of paths and the identifier already entered.
    if (cbProfile.Text() == shell_.settings.CurrentProfileName()) return;
    shell_.settings.SwitchProfile(cbProfile.Text());
    Form_Load();
}

// The window is locked before the choices are read and unlocked after Guarded returns, which
// covers a run that failed inside it as well as one that finished. RunEvents is not called unless
// AcceptRun agrees. The identifier is cleared only when the single event of the run proved unfit;
// otherwise it stays for another run.
void frmMain::btnRun_Click() {
    SetRunning(true);
    Guarded(shell_.feedback, kRunProcedure, [&] {
        const RunChoices choices = Choices();
        if (AcceptRun(shell_, choices) && RunEvents(shell_, choices) == RunEnd::OnlyEventUnfit) {
            fldMilestoneID.SetText("");
        }
    });
    SetRunning(false);
}

// A date box that is not shown is passed as a null pointer, which lets the run tell a date that
// was not asked for from one left blank. The pointers refer to the window's own controls, which
// last through the run because can_close refuses while running_ is set.
RunChoices frmMain::Choices() {
    return {.cbTemplate = cbTemplate.Text(),
            .cbEventType = cbEventType.Text(),
            .cbLists = cbLists.Text(),
            .fldMilestoneID = fldMilestoneID.Text(),
            .cbPaths = cbPaths.Text(),
            .txtUDTargetDate = IfShown(txtUDTargetDate),
            .txtUDContractDate = IfShown(txtUDContractDate),
            .Lists = Lists,
            .chart_program = chart_program_};
}

// A run yields to the message loop while the schedule is changed. Nothing may then start another
// run, change the settings under it or close the window.
void frmMain::SetRunning(bool running) {
    // Set apart from the controls because can_close reads it: disabling menus does not stop the
    // close box.
    running_ = running;
    for (Control* control :
         std::initializer_list<Control*>{&btnRun, &cbProfile, &mnuFile, &mnuTools, &mnuHelp}) {
        control->SetEnabled(!running);
    }
}

void frmMain::ConnectMenus() {
    mnuExit.on_click = [this] { Close(); };
    mnuSettings.on_click = [this] { mnuSettings_Click(); };
    mnuListMgmt.on_click = [this] { mnuListMgmt_Click(); };
    mnuExport.on_click = [this] { mnuExport_Click(); };
    mnuDocumentation.on_click = [this] { mnuDocumentation_Click(); };
    mnuCkSchedule.on_click = [this] { mnuCkSchedule_Click(); };
    mnuUpdate.on_click = [this] { mnuUpdate_Click(); };
    mnuAbout.on_click = [this] { mnuAbout_Click(); };
}

void frmMain::mnuSettings_Click() {
    const Platform& platform = shell_.platform;
    frmSettings window({shell_.settings, shell_.project, platform.registry, platform.files,
                        platform.regional, platform.windowing, shell_.feedback});
    shell_.feedback.ShowFormCentered(window);
    // The template folder may have been changed in the settings window, so the choices are read
    // again from the current one.
    Populate_Template_Options();
}

void frmMain::mnuListMgmt_Click() {
    const Platform& platform = shell_.platform;
    frmListMgmt window({platform.files, platform.registry, platform.regional, platform.windowing,
                        shell_.feedback, shell_.project, shell_.settings});
    shell_.feedback.ShowFormCentered(window);
    // Lists may have been added, renamed or removed meanwhile. Refilling also returns the choice
    // to the list last recorded for the profile.
    Populate_cbLists();
}

void frmMain::mnuExport_Click() const {
    const Platform& platform = shell_.platform;
    frmExport window({platform.automation, platform.registry, platform.files, platform.regional,
                      platform.desktop, platform.windowing, shell_.feedback, shell_.settings});
    shell_.feedback.ShowFormCentered(window);
}

void frmMain::mnuDocumentation_Click() const {
    const Platform& platform = shell_.platform;
    platform.desktop.ShowHelp(platform.files.ModuleFolder() + "\\Keldrinv2016.chm");
}

void frmMain::mnuCkSchedule_Click() const {
    const Platform& platform = shell_.platform;
    frmCheckSchedule window(
        {platform.regional, platform.windowing, shell_.feedback, shell_.project});
    shell_.feedback.ShowFormCentered(window);
}

void frmMain::mnuUpdate_Click() const {
    // Reached only with a non-empty UpdateInfo, since the constructor disables the menu entry
    // otherwise. The address is built after the user agrees.
    if (shell_.feedback.Confirm("An update for your product is available for download.\r\n\r\n"
                                "Would you like to go there now?",
                                WordWrap::Off)) {
        shell_.platform.desktop.OpenAddress(UpdatePageAddress(UpdateInfo));
    }
}

void frmMain::mnuAbout_Click() const {
    frmAbout about(shell_.platform, shell_.feedback);
    shell_.feedback.ShowFormCentered(about);
}

}  // namespace keldrin
