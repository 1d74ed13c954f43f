// The list manager: shows and edits the task lists of any profile, each one either a task filter
// or a list of Unique IDs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/feedback.h"
#include "hosts/project_link.h"
#include "lists/held_lists.h"
#include "platform/controls.h"
#include "platform/windowing.h"
#include "settings/current_settings.h"

namespace keldrin {

struct ListManagerContext {
    Files& files;
    Registry& registry;
    const Regional& regional;
    Windowing& windowing;
    Feedback& feedback;
    ProjectLink& project;
    CurrentSettings& settings;
};

class frmListMgmt : public Form {
public:
    explicit frmListMgmt(const ListManagerContext& context);

private:
    // Does what the user asked for, unless the window itself is changing a selection.
    Handler OnInput(std::string_view procedure, void (frmListMgmt::*action)());
    void Quietly(const Handler& change_selection);
    void Guard(std::string_view procedure, const Handler& body) const;
    void Refuse(std::string_view message) const;
    bool Confirm(std::string_view question, Icon icon = Icon::Stop) const;

    // Showing a list.
    void Form_Load();
    void LoadFilterData();
    void LoadListData(std::size_t index);
    void ShowMode();
    void ShowFilter();
    void AddRow(const std::string& unique_id);
    std::vector<std::string> RowTexts() const;

    // Editing it.
    void opFilter_Click();
    void opUID_Click();
    void SetListType(std::string_view type);
    void cbFilters_Click();
    void AddUID();
    void txtUID_KeyDown();
    bool IsValidUID(std::string_view text) const;
    bool IsUnique(std::string_view text) const;
    void btnRemoveAll_Click();
    void btnRemoveSel_Click();
    void TakeShownData();

    // Saving and leaving it. These three answer false when the file could not be written.
    [[nodiscard]] bool SaveList();
    [[nodiscard]] bool SaveForLeaving();
    [[nodiscard]] bool CloseProcess();
    bool WantsToSave(std::string_view question) const;
    void mnuSave_Click();
    void btnSaveList_Click();
    void mnuNew_Click();
    void mnuRename_Click();
    bool AcceptName(std::string_view name) const;
    void DeleteList();
    void ListSelection();
    void ProfileSelection();

    ListManagerContext context_;
    HeldLists lists_;
    // The filter that the shown list has, or gets by being saved as a filter list. When the project
    // lacks it, cbFilters shows none.
    std::string filter_;
    bool FormReady = true;

    // clang-format off
    MenuItem mnuFile{*this, "mnuFile", "&File"};
    MenuItem mnuNew{mnuFile, "mnuNew", "&Create New List", 'N'};
    MenuItem mnuSave{mnuFile, "mnuSave", "&Save", 'S'};
    MenuItem mnuRename{mnuFile, "mnuRename", "&Rename", 'R'};
    MenuItem mnuDelete{mnuFile, "mnuDelete", "&Delete", 'D'};
    MenuItem mnuFileBar{mnuFile, "mnuFileBar", "-"};
    MenuItem mnuExit{mnuFile, "mnuExit", "E&xit", 'X'};

    Frame fraListSel{*this, "fraListSel", {240, 120, 3975, 1335}, "Select List"};
    Label lblProfile{fraListSel, "lblProfile", {240, 240, 615, 255}, "Profile:"};
    ComboBox cbProfile{fraListSel, "cbProfile", {1080, 240, 2295, 315}};
    Label lblList{fraListSel, "lblList", {240, 600, 615, 255}, "List:"};
    ComboBox cbLists{fraListSel, "cbLists", {1080, 600, 2295, 315}};
    Label lblType{fraListSel, "lblType", {240, 960, 735, 255}, "List Type:"};
    OptionButton opFilter{fraListSel, "opFilter", {1080, 960, 975, 255}, "Filter"};
    OptionButton opUID{fraListSel, "opUID", {2400, 960, 1095, 255}, "Unique ID"};

    Frame fraFilters{*this, "fraFilters", {240, 1560, 3975, 615}, "Filters"};
    ComboBox cbFilters{fraFilters, "cbFilters", {120, 240, 3735, 315}};

    Frame fraUIDEnter{*this, "fraUIDEnter", {240, 2280, 5415, 4935}, "Unique IDs"};
    TextBox txtUID{fraUIDEnter, "txtUID", {120, 240, 1095, 375}};
    Button btnAdd{fraUIDEnter, "btnAdd", {1440, 240, 855, 375}, "Add"};
    ListView lvUIDDisplay{fraUIDEnter, "lvUIDDisplay", {120, 720, 5175, 3615},
        {{"UID", 618}, {"ID", 618}, {"Name", 3875}}};
    Button btnRemoveAll{fraUIDEnter, "btnRemoveAll", {120, 4440, 1695, 375}, "Remove All"};
    Button btnRemoveSel{fraUIDEnter, "btnRemoveSel", {3720, 4440, 1575, 375}, "Remove Selected"};

    Button btnSaveList{*this, "btnSaveList", {1920, 7440, 2055, 375}, "Save and Close"};
    // clang-format on
};

}  // namespace keldrin
