#include "export/export_window.h"

#include <string>
#include <string_view>
#include <utility>

#include "export/chart_export.h"
#include "settings/registry_values.h"

namespace keldrin {
namespace {

constexpr std::string_view kOwner = "frmExport";

constexpr int kHeightWithoutRules = 6180;
constexpr int kHeightWithRules = 8670;

constexpr int kBackspaceKey = 8;
constexpr int kDeleteKey = 46;

struct RuleColumn {
    std::array<std::string_view, 4> names;
    int left;
    int width = 855;

    TextBox Box(Frame& frame, std::size_t row) const {
        return {frame, names.at(row), {left, 600 + 360 * static_cast<int>(row), width, 285}};
    }
};

constexpr RuleColumn kKeywords{
    {"txtKeyword1", "txtKeyword2", "txtKeyword3", "txtKeyword4"}, 120, 4455};
constexpr RuleColumn kLefts{{"txtLeft1", "txtLeft2", "txtLeft3", "txtLeft4"}, 4680};
constexpr RuleColumn kTops{{"txtTop1", "txtTop2", "txtTop3", "txtTop4"}, 5640};
constexpr RuleColumn kHeights{{"txtHeight1", "txtHeight2", "txtHeight3", "txtHeight4"}, 6600};
constexpr RuleColumn kWidths{{"txtWidth1", "txtWidth2", "txtWidth3", "txtWidth4"}, 7560};

}  // namespace

frmExport::RuleRow::RuleRow(Frame& frame, std::size_t index)
    : txtKeyword(kKeywords.Box(frame, index)),
      txtLeft(kLefts.Box(frame, index)),
      txtTop(kTops.Box(frame, index)),
      txtHeight(kHeights.Box(frame, index)),
      txtWidth(kWidths.Box(frame, index)) {}

frmExport::frmExport(const ExportServices& services)
    : Form("frmExport", "Export to PowerPoint", {8820, 5490}), services_(services) {
    mnuCustSettings.on_click = [this] { mnuCustSettings_Click(); };
    btnLookInBrowse.on_click = [this] { btnLookInBrowse_Click(); };
    btnStop.on_click = [this] { btnStop_Click(); };
    cmdFind.on_click = [this] { cmdFind_Click(); };
    LstResults.on_key_down = [this](int key_code) { LstResults_KeyDown(key_code); };
    LstResults.on_column_click = [this](std::size_t column) { LstResults_ColumnClick(column); };
    btnRemove.on_click = [this] { btnRemove_Click(); };
    btnExport.on_click = [this] { btnExport_Click(); };
    can_close = [this] {
        search_.Stop();
        return !WaitsForExport([this] { Close(); });
    };
    Form_Load();
}

void frmExport::Form_Load() {
    Guarded(services_.feedback, {"Form_Load", kOwner}, [this] {
        SetOuterHeight(kHeightWithoutRules);
        const ProfileData& profile = services_.settings.CurrentProfile();
        fldLookIn.SetText(WithoutTrailingBackslashes(profile.fldLookIn()));
        // Column by column: the keywords, then the tops, lefts, heights and widths.
        for (TextBox RuleRow::*column : {&RuleRow::txtKeyword, &RuleRow::txtTop, &RuleRow::txtLeft,
                                         &RuleRow::txtHeight, &RuleRow::txtWidth}) {
            for (RuleRow& row : rules_) KeepInRegistry(row.*column);
        }
        ckSubDir.SetChecked(profile.chkSubDir() != 0);
    });
}

void frmExport::btnLookInBrowse_Click() {
    const std::string folder = services_.windowing.BrowseForFolder(
        "Choose the folder that contains the schedules:", fldLookIn.Text());
    if (!folder.empty()) fldLookIn.SetText(folder);
}

void frmExport::cmdFind_Click() {
    Guarded(services_.feedback, {"cmdFind_Click", kOwner}, [this] {
        btnStop.SetVisible(true);
        NoteSearchOptions();
        results_.Clear();
        const std::string folder(WithoutTrailingBackslashes(fldLookIn.Text()));
        fldLookIn.SetText(folder);
        const SearchContext context{services_.files, services_.windowing, ckSubDir, StatusBar,
                                    [this](FoundFile file) { results_.Add(std::move(file)); }};
        if (search_.StartFileSearch(context, folder)) {
            results_.RepeatSort();
            ShowCount();
        } else {
            lblFilesFound.SetText("");
        }
        btnStop.SetVisible(false);
        StatusBar.SetText("");
    });
}

void frmExport::btnStop_Click() {
    search_.Stop();
    btnStop.SetVisible(false);
}

void frmExport::btnRemove_Click() {
    Guarded(services_.feedback, {"btnRemove_Click", kOwner}, [this] {
        if (LstResults.RemoveSelected() > 0) ShowCount();
    });
}

void frmExport::LstResults_KeyDown(int key_code) {
    if (key_code == kBackspaceKey || key_code == kDeleteKey || key_code == 'D') btnRemove_Click();
}

void frmExport::LstResults_ColumnClick(std::size_t column) {
    Guarded(services_.feedback, {"SortColumn", "modLVSort"},
            [&] { results_.SortColumn(static_cast<ResultList::Column>(column)); });
}

void frmExport::mnuCustSettings_Click() {
    const bool show = !fraSizePosSettings.Visible();
    fraSizePosSettings.SetVisible(show);
    SetOuterHeight(show ? kHeightWithRules : kHeightWithoutRules);
    mnuCustSettings.SetText(show ? "Hide Custom Settings" : "Show Custom Settings");
}

void frmExport::btnExport_Click() {
    if (WaitsForExport([this] { btnExport_Click(); })) return;
    exporting_ = true;
    Guarded(services_.feedback, {"btnExport_Click", kOwner}, [this] { ExportSelection(); });
    exporting_ = false;
    for (const Handler& action : std::exchange(after_export_, {})) {
        if (IsOpen()) action();
    }
}

void frmExport::KeepInRegistry(TextBox& box) const {
    box.SetText(GetRegString(services_.registry, kOptionsSection, box.Name(), ""));
    box.on_change = [this, &box] {
        SaveRegString(services_.registry, kOptionsSection, box.Name(), box.Text());
    };
}

ProfileData& frmExport::NoteSearchOptions() const {
    ProfileData& profile = services_.settings.CurrentProfile();
    profile.SetLookIn(fldLookIn.Text());
    profile.SetSubDir(ckSubDir.Checked() ? 1 : 0);
    return profile;
}

void frmExport::ShowCount() {
    lblFilesFound.SetText(std::to_string(LstResults.Rows().size()) + " item(s) found.");
}

std::optional<std::vector<PlacementRule>> frmExport::Rules() const {
    std::vector<PlacementRule> rules;
    for (const RuleRow& row : rules_) {
        std::optional<PlacementRule> rule = ParseRule({.keyword = row.txtKeyword.Text(),
                                                       .left = row.txtLeft.Text(),
                                                       .top = row.txtTop.Text(),
                                                       .width = row.txtWidth.Text(),
                                                       .height = row.txtHeight.Text()});
        if (!rule) return std::nullopt;
        rules.push_back(std::move(*rule));
    }
    return rules;
}

// The window stays live meanwhile, so the export works from what it showed at the start.
void frmExport::ExportSelection() {
    Feedback& feedback = services_.feedback;
    const std::vector<std::string> paths = results_.SelectedPaths();
    const std::optional<std::vector<PlacementRule>> rules = Rules();
    if (LstResults.Rows().empty()) {
        feedback.ShowMessage("No files found", WordWrap::Off);
    } else if (paths.empty()) {
        feedback.ShowMessage("Please select the files you wish to export to PowerPoint",
                             WordWrap::Off);
    } else if (!rules) {
        feedback.ShowMessage(
            "You may only have blank or numeric (no commas) custom measurements. Please check your "
            "four height, width, top, and left fields.",
            WordWrap::Off);
    } else {
        ExportCharts(
            {services_.automation, services_.desktop, services_.windowing, feedback, StatusBar},
            {paths, *rules, chkForceFormat.Checked()});
        NoteSearchOptions().saveExportOptions();
    }
}

bool frmExport::WaitsForExport(Handler action) {
    if (exporting_) after_export_.push_back(std::move(action));
    return exporting_;
}

}  // namespace keldrin
