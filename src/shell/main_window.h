// The main window: the choices for a run, the Run button and the menus to every other window.
#pragma once

#include <string>
#include <vector>

#include "lists/list_file.h"
#include "platform/controls.h"
#include "shell/chart_program.h"
#include "shell/run_checks.h"
#include "shell/shell_context.h"

namespace keldrin {

// The controls and menu items are members that take their parent as first argument, and C++ builds
// members in the order of their declaration. A parent therefore has to stand above its children,
// as mnuTools stands above mnuSettings.
class frmMain : public Form {
public:
    explicit frmMain(const ShellContext& shell);
    ~frmMain() override;

private:
    // Runs when the window opens and after every switch of the profile.
    void Form_Load();
    void Form_Activate();
    void CheckSchedule(const ProjectApp& app);
    void PrefillEvent(const ProjectApp& app);
    void LayOutDateBoxes();
    void Populate_Template_Options();
    void Populate_cbLists();

    void cbLists_Click();
    void cbProfile_Click();
    void btnRun_Click();
    // The result can point at this window's two date boxes, so it must not outlive the window.
    // AcceptRun writes through those pointers, which is why they are not const and neither is this
    // method.
    RunChoices Choices();
    void SetRunning(bool running);

    void ConnectMenus();
    void mnuSettings_Click();
    void mnuListMgmt_Click();
    void mnuExport_Click() const;
    void mnuDocumentation_Click() const;
    void mnuCkSchedule_Click() const;
    void mnuUpdate_Click() const;
    void mnuAbout_Click() const;

    // clang-format off
    MenuItem mnuFile{*this, "mnuFile", "&File"};
    MenuItem mnuExit{mnuFile, "mnuExit", "E&xit", 'X'};
    MenuItem mnuTools{*this, "mnuTools", "&Tools"};
    MenuItem mnuSettings{mnuTools, "mnuSettings", "&Settings", 'S'};
    MenuItem mnuListMgmt{mnuTools, "mnuListMgmt", "Manage &Lists", 'L', "ListMgmt"};
    MenuItem mnuDiv{mnuTools, "mnuDiv", "-"};
    MenuItem mnuExport{mnuTools, "mnuExport", "&Export to PowerPoint", 'E', "Export"};
    MenuItem mnuHelp{*this, "mnuHelp", "&Help"};
    MenuItem mnuDocumentation{mnuHelp, "mnuDocumentation", "Documentation"};
    MenuItem mnuCkSchedule{mnuHelp, "mnuCkSchedule", "Check Schedule"};
    MenuItem mnuUpdate{mnuHelp, "mnuUpdate", "&Download Update", 'D', "Get Update"};
    MenuItem mnuAbout{mnuHelp, "mnuAbout", "&About", 'A', "About"};

    Label lblProfile{*this, "Label3(0)", {240, 240, 1380, 240}, "Settings Profile:"};
    ComboBox cbProfile{*this, "cbProfile", {1680, 180, 3480, 315}};
    Label lblEventType{*this, "lblEventType", {240, 720, 1380, 240}, "Event Field"};
    ComboBox cbEventType{*this, "cbEventType", {1680, 660, 3480, 315}};
    Label lblEvent{*this, "Label3(1)", {240, 1140, 1380, 240}, "Event"};
    // May stay empty only when cbLists names a list; without a list, this text is the run's single
    // event.
    TextBox fldMilestoneID{*this, "fldMilestoneID", {1680, 1080, 3480, 315}};
    Label lblList{*this, "lblList", {240, 1560, 1380, 240}, "Keldrin List:"};
    // Empty text and kNoList both count as no list chosen.
    ComboBox cbLists{*this, "cbLists", {1680, 1500, 3480, 315}};
    Label lblTemplate{*this, "Label3(2)", {240, 1980, 1380, 240}, "Template"};
    // Holds the template's name without its extension, because the checks append ".MTP"
    // themselves.
    ComboBox cbTemplate{*this, "cbTemplate", {1680, 1920, 3480, 315}};
    Label lblPaths{*this, "Label3(3)", {240, 2400, 1380, 240}, "Paths"};
    ComboBox cbPaths{*this, "cbPaths", {1680, 2340, 840, 315}};
    Label lblUDTargetDate{*this, "lblUDTargetDate", {240, 2910, 1380, 240},
        "Target Date", {.hidden = true}};
    TextBox txtUDTargetDate{*this, "txtUDTargetDate", {1680, 2820, 1560, 345}, "",
        {.hidden = true}};
    Label lblUDContractDate{*this, "lblUDContractDate", {240, 3350, 1380, 240},
        "Contract Date", {.hidden = true}};
    TextBox txtUDContractDate{*this, "txtUDContractDate", {1680, 3260, 1560, 345}, "",
        {.hidden = true}};
    // This place overlaps those of the hidden date boxes: the button spans 3000 to 3405 from the
    // top, the target box 2820 to 3165 and the contract box 3260 to 3605. Showing either box means
    // moving the button.
    Button btnRun{*this, "btnRun", {2040, 3000, 1320, 405}, "&Run", {.is_default = true}};
    // WindowFeedback writes to its status line through a plain pointer, which has to be null again
    // before this member is destroyed.
    StatusLine StatusBar{*this, "StatusBar", {0, 3625, 5400, 300}};
    // clang-format on

    const ShellContext& shell_;
    // Being const, it can only be set while the window is constructed.
    const std::string UpdateInfo;
    std::vector<ListInfo> Lists;
    ChartProgram chart_program_;
    bool running_ = false;
};

}  // namespace keldrin
