// The window in which saved charts are found, chosen and exported to PowerPoint, with the
// placement rules folded away below it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/feedback.h"
#include "export/chart_search.h"
#include "export/placement_rules.h"
#include "export/result_list.h"
#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "settings/current_settings.h"

namespace keldrin {

struct ExportServices {
    Automation& automation;
    Registry& registry;
    const Files& files;
    const Regional& regional;
    Desktop& desktop;
    Windowing& windowing;
    Feedback& feedback;
    CurrentSettings& settings;
};

class frmExport : public Form {
public:
    explicit frmExport(const ExportServices& services);

private:
    // The boxes of one placement rule. Each is kept in the registry under its own name.
    struct RuleRow {
        RuleRow(Frame& frame, std::size_t index);

        TextBox txtKeyword;
        TextBox txtLeft;
        TextBox txtTop;
        TextBox txtHeight;
        TextBox txtWidth;
    };

    void Form_Load();
    void btnLookInBrowse_Click();
    void cmdFind_Click();
    void btnStop_Click();
    void btnRemove_Click();
    void LstResults_KeyDown(int key_code);
    void LstResults_ColumnClick(std::size_t column);
    void mnuCustSettings_Click();
    void btnExport_Click();

    void KeepInRegistry(TextBox& box) const;
    ProfileData& NoteSearchOptions() const;
    void ShowCount();
    std::optional<std::vector<PlacementRule>> Rules() const;
    void ExportSelection();
    // While an export runs, keeps `action` for its end and answers true.
    bool WaitsForExport(Handler action);

    ExportServices services_;

    // clang-format off
    MenuItem mnuCustSettings{*this, "mnuCustSettings", "Show Custom Settings"};
    TextBox fldLookIn{*this, "fldLookIn", {135, 120, 7560, 285}};
    Button btnLookInBrowse{*this, "btnLookInBrowse", {7815, 120, 870, 285}, "Br&owse"};
    CheckBox ckSubDir{*this, "ckSubDir", {135, 720, 2412, 345}, "Search Subdirectories"};
    Button btnStop{*this, "btnStop", {5895, 600, 1332, 372}, "&Stop Search", {.hidden = true}};
    Button cmdFind{*this, "cmdFind", {7320, 600, 1335, 375}, "&Find Now"};
    ListView LstResults{*this, "LstResults", {120, 1080, 8565, 2715}, ResultList::Columns()};
    Label lblFilesFound{*this, "lblFilesFound", {135, 3960, 2955, 255}, "No Files Found"};
    Button btnRemove{*this, "btnRemove", {6675, 3960, 1995, 372}, "R&emove From Listing"};
    Button btnExport{*this, "btnExport", {3360, 4560, 2175, 372}, "&Export to PPT"};
    CheckBox chkForceFormat{*this, "chkForceFormat", {5760, 4680, 2925, 255},
        "Force (4:3) Aspect Ratio",
        {.tool_tip = "Changes slide aspect ratio to the default in PowerPoint2010 and earlier. "
                     "Recommended for versions of PowerPoint 2013 and later"}};
    StatusLine StatusBar{*this, "StatusBar", {165, 5040, 8520, 330}};

    // Hidden while it is folded away, so that Tab does not lead into it.
    Frame fraSizePosSettings{*this, "fraSizePosSettings", {120, 5640, 8580, 2175},
        "Custom Size and Position Settings", {.hidden = true}};
    Label lblKeyword{fraSizePosSettings, "lblKeyword", {120, 360, 2415, 240},
        "Key Word/Phrase in File Name"};
    Label Label2{fraSizePosSettings, "Label2", {4680, 360, 945, 240}, "Horizontal"};
    Label Label4{fraSizePosSettings, "Label4", {5640, 360, 855, 240}, "Vertical"};
    Label lblHeight{fraSizePosSettings, "lblHeight", {6600, 360, 855, 240}, "Height"};
    Label lblWidth{fraSizePosSettings, "lblWidth", {7560, 360, 855, 240}, "Width"};
    // clang-format on
    std::array<RuleRow, 4> rules_{{{fraSizePosSettings, 0},
                                   {fraSizePosSettings, 1},
                                   {fraSizePosSettings, 2},
                                   {fraSizePosSettings, 3}}};

    ChartSearch search_;
    ResultList results_{LstResults, services_.regional};
    bool exporting_ = false;
    std::vector<Handler> after_export_;
};

}  // namespace keldrin
