/*
 * Runs the window where a profile's task lists are chosen, edited and stored. HeldLists keeps the
 * lists in memory and LoadListData fills the controls from the shown one, while TakeShownData
 * carries the controls' content back into it. User input arrives through OnInput, which drops it
 * while FormReady is false, so selections made under Quietly do not count as edits. Edits stay in
 * memory until SaveList or SaveForLeaving writes them, and switching list or profile, or closing,
 * first asks about unsaved changes.
 */
#include "lists/list_manager_window.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "common/text.h"

namespace keldrin {
namespace {

constexpr std::string_view kTitle = "List Management";
constexpr std::string_view kInvalidUID = "Please enter a valid UID";

// The match is exact, case included: "Critical" is kept out of the filter box, but a project's own
// "critical" is offered.
bool IsBuiltInFilter(std::string_view name) {
    constexpr auto kNames = std::to_array<std::string_view>(
        {"All Tasks", "Active Tasks", "Late Tasks", "Completed Tasks", "Critical",
         "Incomplete Tasks", "Date Range...", "Milestones", "Summary Tasks", "Task Range...",
         "Tasks With Estimated Durations", "Using Resource..."});
    return std::ranges::find(kNames, name) != kNames.end();
}

std::string CannotStore(std::string_view what, std::string_view name) {
    return "The " + std::string(what) + " name [" + std::string(name) +
           "] cannot be saved. A name cannot be DELETED, or contain \"|\", a line break or a "
           "character outside this computer's code page.";
}

void SetAllEnabled(std::initializer_list<Control*> controls, bool enabled) {
    for (Control* control : controls) control->SetEnabled(enabled);
}

}  // namespace

frmListMgmt::frmListMgmt(const ListManagerContext& context)
    : Form("frmListMgmt", kTitle, {5910, 8190}),
      context_(context),
      lists_(context.files, context.regional, context.feedback) {
    // Loading comes before the handlers are attached, so the profile and filter selected here do
    // not run ProfileSelection or cbFilters_Click.
    Guard("Form_Load", [this] { Form_Load(); });

    mnuNew.on_click = OnInput("mnuNew_Click", &frmListMgmt::mnuNew_Click);
    mnuSave.on_click = OnInput("SaveList", &frmListMgmt::mnuSave_Click);
    mnuRename.on_click = OnInput("mnuRename_Click", &frmListMgmt::mnuRename_Click);
    mnuDelete.on_click = OnInput("DeleteList", &frmListMgmt::DeleteList);
    mnuExit.on_click = [this] { Close(); };
    cbProfile.on_click = OnInput("ProfileSelection", &frmListMgmt::ProfileSelection);
    cbLists.on_click = OnInput("ListSelection", &frmListMgmt::ListSelection);
    opFilter.on_click = OnInput("SetListType", &frmListMgmt::opFilter_Click);
    opUID.on_click = OnInput("SetListType", &frmListMgmt::opUID_Click);
    cbFilters.on_click = OnInput("cbFilters_Click", &frmListMgmt::cbFilters_Click);
    txtUID.on_enter = OnInput("AddUID", &frmListMgmt::txtUID_KeyDown);
    btnAdd.on_click = OnInput("AddUID", &frmListMgmt::AddUID);
    btnRemoveAll.on_click = OnInput("btnRemoveAll_Click", &frmListMgmt::btnRemoveAll_Click);
    btnRemoveSel.on_click = OnInput("btnRemoveSel_Click", &frmListMgmt::btnRemoveSel_Click);
    btnSaveList.on_click = OnInput("SaveList", &frmListMgmt::btnSaveList_Click);
    // The answer starts as true, so a CloseProcess that throws does not hold the window open. Only
    // its own false does.
    can_close = [this] {
        bool may_close = true;
        Guard("CloseProcess", [&] { may_close = CloseProcess(); });
        return may_close;
    };
}

// FormReady is tested when the event fires, not when the handler is built. The handler keeps only
// a view of `procedure`, so that text must outlive the window, as the literals passed by the
// constructor do.
Handler frmListMgmt::OnInput(std::string_view procedure, void (frmListMgmt::*action)()) {
    return [this, procedure, action] {
        if (FormReady) Guard(procedure, [&] { (this->*action)(); });
    };
}

// Controls raise their handlers before the selecting call returns, so clearing the flag around
// that call is enough. The former value is put back rather than true, so that a nested call would
// not end the quiet of the outer one.
void frmListMgmt::Quietly(const Handler& change_selection) {
    const bool was_ready = std::exchange(FormReady, false);
    Deliver(change_selection);
    FormReady = was_ready;
}

void frmListMgmt::Guard(std::string_view procedure, const Handler& body) const {
    Guarded(context_.feedback, {procedure, kListManagerOwner}, body);
}

void frmListMgmt::Refuse(std::string_view message) const {
    context_.windowing.Ask(message, kTitle, Buttons::Ok, Icon::Stop);
}

bool frmListMgmt::Confirm(std::string_view question, Icon icon) const {
    return context_.windowing.Ask(question, kTitle, Buttons::YesNo, icon) == Answer::Yes;
}

// The filters must be in cbFilters before LoadListData runs, because it takes its default filter
// from the box and looks the list's own filter up there.
void frmListMgmt::Form_Load() {
    ShowMode();
    context_.settings.LoadProfiles(cbProfile);
    // The active profile is not among the stored ones until it has been saved.
    const std::string& profile = context_.settings.CurrentProfileName();
    if (!cbProfile.SelectText(profile)) cbProfile.Select(cbProfile.Add(profile));

    lists_.Load(profile);
    // This step has its own Guard so that a project that cannot give its filters does not stop the
    // lists from being shown.
    Guard("LoadFilterData", [this] { LoadFilterData(); });
    const std::string last = LastListSelected(context_.registry, profile);
    // The remembered list may have been renamed or deleted since, in which case the first one is
    // shown. Index 0 is passed even when no list is held.
    LoadListData(last.empty() ? 0 : lists_.IndexOf(last).value_or(0));
    if (lists_.All().empty()) return;

    // A list stored without a type gets the one that ShowMode has just selected for it.
    lists_.Shown().ListType = opUID.Selected() ? kUidList : kFilterList;
    if (opFilter.Selected() && lists_.At(0).ListType.empty()) lists_.At(0).ListType = kFilterList;
}

// Each name that the file can hold is selected in turn, so the last such name ends up as the
// default. With "A", "B|C" and "D" that is "D"; with only "A" and "B|C" it stays "A", though "B|C"
// is still listed.
void frmListMgmt::LoadFilterData() {
    for (const std::string& name : context_.project.App().ActiveProject().TaskFilterNames()) {
        if (IsBuiltInFilter(name)) continue;
        const int index = cbFilters.Add(name);
        if (FitsListFile(context_.regional, name)) cbFilters.Select(index);
    }
}

// The names and rows are cleared before the early return, so nothing of the former list stays on
// screen when no list is left.
void frmListMgmt::LoadListData(std::size_t index) {
    lists_.Show(index);
    cbLists.Clear();
    for (const ListInfo& list : lists_.All()) cbLists.Add(list.ListName);
    lvUIDDisplay.SetRows({});
    ShowMode();
    if (lists_.All().empty()) return;
    // Clear has left nothing selected, so this always counts as a change. Without Quietly it would
    // run ListSelection, which calls this method again.
    Quietly([&] { cbLists.Select(static_cast<int>(index)); });

    const ListInfo& list = lists_.Shown();
    // A filter list without data, or a Unique ID list later switched to a filter, starts from the
    // filter the box shows at this point.
    filter_ = cbFilters.Text();
    if (!IsFilterList(list)) {
        for (const std::string& unique_id : Split(list.ListData, ",")) {
            // Each Unique ID is guarded by itself, so one that fails does not keep the rest from
            // being shown. From "12,,15" an empty piece gets the message, and 12 and 15 still get
            // their rows.
            Guard("AddUID", [&] { unique_id.empty() ? Refuse(kInvalidUID) : AddRow(unique_id); });
        }
    } else if (!list.ListData.empty()) {
        // The stored name is kept even when the project has no such filter, so that saving the
        // list writes the same name back.
        filter_ = list.ListData;
        ShowFilter();
        if (cbFilters.SelectedIndex() == ComboBox::kNone) {
            Refuse("Could not find the filter [" + filter_ + "] in the active project.");
        }
    }
}

// While no list is held, all that can be done is to choose another profile or to leave.
void frmListMgmt::ShowMode() {
    const bool held = !lists_.All().empty();
    const bool by_uid = held && !IsFilterList(lists_.Shown());
    SetAllEnabled(
        {&mnuNew, &mnuSave, &mnuRename, &mnuDelete, &cbLists, &opFilter, &opUID, &btnSaveList},
        held);
    SetAllEnabled({&txtUID, &btnAdd, &lvUIDDisplay, &btnRemoveAll, &btnRemoveSel}, by_uid);
    cbFilters.SetEnabled(held && !by_uid);
    if (!by_uid) txtUID.SetText("");
    // The option follows the list's type here. Unless kept quiet, a changed option would run
    // opFilter_Click or opUID_Click, and those replace the list's data.
    Quietly([&] { (by_uid ? opUID : opFilter).Select(); });
}

void frmListMgmt::ShowFilter() {
    Quietly([this] {
        if (!cbFilters.SelectText(filter_)) cbFilters.Select(ComboBox::kNone);
    });
}

// The row comes whatever the host answers, or the next save would drop its Unique ID.
void frmListMgmt::AddRow(const std::string& unique_id) {
    // These cells stand for a task that cannot be found. They are replaced only after the host has
    // given both the ID and the name, so a failure halfway leaves no mixed row.
    std::vector<std::string> cells{unique_id, "NA", "TASK DOES NOT EXIST!"};
    if (IsValidUID(unique_id)) {
        Guard("AddUID", [&] {
            const Task task = context_.project.App().ActiveProject().Tasks().ByUniqueID(
                Variant(unique_id).ToInteger());
            cells = {unique_id, std::to_string(task.ID()), task.Name()};
        });
    }
    lvUIDDisplay.AddRow({.cells = ListView::Cells(cells)});
}

std::vector<std::string> frmListMgmt::RowTexts() const {
    std::vector<std::string> texts;
    for (const ListView::Row& row : lvUIDDisplay.Rows()) texts.emplace_back(row.cells[0]);
    return texts;
}

// The option has already moved when this runs, but the list's type has not changed yet. On a
// refusal ShowMode can therefore select the right option again from that type.
void frmListMgmt::opFilter_Click() {
    if (lvUIDDisplay.Rows().empty() ||
        Confirm("Switching to a Filter type list will erase the Unique IDs you entered. Do you "
                "want to continue?",
                Icon::None)) {
        SetListType(kFilterList);
    } else {
        ShowMode();
    }
}

// No question is asked, because filter_ keeps the filter's name and switching back while the same
// list is shown restores it.
void frmListMgmt::opUID_Click() {
    SetListType(kUidList);
}

// The data goes with the type: a filter's name is no Unique ID, nor the other way round.
void frmListMgmt::SetListType(std::string_view type) {
    // The type is set first because ShowMode derives the options and enabled controls from it. The
    // rows are emptied before TakeShownData reads them, so a list that becomes one of Unique IDs
    // starts with no data.
    lists_.Shown().ListType = type;
    lvUIDDisplay.SetRows({});
    ShowMode();
    TakeShownData();
}

// filter_ changes only after the name has passed the check, so ShowFilter can still return the box
// to the former filter when it is refused.
void frmListMgmt::cbFilters_Click() {
    if (!FitsListFile(context_.regional, cbFilters.Text())) {
        Refuse(CannotStore("filter", cbFilters.Text()));
        ShowFilter();
        return;
    }
    filter_ = cbFilters.Text();
    TakeShownData();
}

// Only an ID that the project has and the rows lack gets in here. Rows loaded from a stored list
// go straight to AddRow and skip both checks.
void frmListMgmt::AddUID() {
    const std::string& unique_id = txtUID.Text();
    if (!IsValidUID(unique_id)) {
        Refuse(kInvalidUID);
    } else if (!IsUnique(unique_id)) {
        Refuse("This UID is already in the list.");
    } else {
        AddRow(unique_id);
        TakeShownData();
    }
}

// Enter empties the box whether the ID was taken or refused, while the Add button leaves the text
// in place.
void frmListMgmt::txtUID_KeyDown() {
    AddUID();
    txtUID.SetText("");
}

bool frmListMgmt::IsValidUID(std::string_view text) const {
    bool exists = false;
    // The digits are tested first, so the host is not asked about other text. If the host call
    // fails, `exists` is still false and the ID counts as invalid.
    Attempt([&] { exists = IsDigits(text) && TaskUIDExists(context_.project.App(), text); });
    return exists;
}

bool frmListMgmt::IsUnique(std::string_view text) const {
    return std::ranges::count(RowTexts(), text) == 0;
}

void frmListMgmt::btnRemoveAll_Click() {
    lvUIDDisplay.SetRows({});
    TakeShownData();
}

void frmListMgmt::btnRemoveSel_Click() {
    // With no row selected the held list is left untouched.
    if (lvUIDDisplay.RemoveSelected() > 0) TakeShownData();
}

// Makes the shown list what the window shows.
void frmListMgmt::TakeShownData() {
    ListInfo& list = lists_.Shown();
    list.ListType = opUID.Selected() ? kUidList : kFilterList;
    // Rows 12 and 15 become "12,15". A filter comes from filter_ and not from the box, which is
    // empty when the project lacks that filter.
    list.ListData = opUID.Selected() ? Join(RowTexts(), ",") : filter_;
}

// Only a Unique ID list without rows counts as blank; a filter list is written whatever its
// filter. False is kept for a failed write or deletion, so declining to delete a blank list
// answers true and the caller goes on.
bool frmListMgmt::SaveList() {
    if (opFilter.Selected() || !lvUIDDisplay.Rows().empty()) {
        TakeShownData();
        return lists_.Save();
    }
    if (!Confirm("Saving a blank list will delete it. Do you want to delete this list?",
                 Icon::None)) {
        lists_.SkipExitPrompt();
        return true;
    }
    if (!lists_.DeleteShown()) return false;
    // The shown list is gone and those after it have moved, so the window is filled again from the
    // first.
    LoadListData(0);
    return true;
}

// The held lists are about to be dropped, and keeping a blank one must not cost the others' edits.
bool frmListMgmt::SaveForLeaving() {
    // The other lists are written only once the shown one has been dealt with. On false the
    // callers stay where they are: the window remains open, or the former profile remains chosen.
    return SaveList() && lists_.SaveOthers();
}

// False means either that nothing has changed or that the user declined, and in both cases the
// caller goes on without saving.
bool frmListMgmt::WantsToSave(std::string_view question) const {
    return lists_.CheckForListChanges() && Confirm(question);
}

bool frmListMgmt::CloseProcess() {
    if (lists_.All().empty()) return true;
    // Only a save that was asked for and failed keeps the window open; answering No lets it close.
    if (lists_.NeedsExitPrompt() && Confirm("Do you want to save your changes before exiting?") &&
        !SaveForLeaving()) {
        return false;
    }
    SaveLastListSelected(context_.registry, lists_.Profile(), lists_.Shown().ListName);
    return true;
}

void frmListMgmt::mnuSave_Click() {
    // A failed save needs no further step here, since the window stays open with the edits still
    // in it.
    std::ignore = SaveList();
}

void frmListMgmt::btnSaveList_Click() {
    if (SaveForLeaving()) Close();
}

void frmListMgmt::mnuNew_Click() {
    // Declining to save goes on to the new list, but a save that fails stops here, with the edited
    // list still shown.
    if (WantsToSave("You have unsaved changes in your current list. Would you like to save now?") &&
        !SaveList()) {
        return;
    }
    const std::string name =
        context_.windowing.InputBox("Please enter the name for the new list:", "New List", "");
    if (AcceptName(name)) LoadListData(lists_.Append(name));
}

void frmListMgmt::mnuRename_Click() {
    // This must be a copy, because the name it comes from is overwritten below and may have to be
    // restored.
    const std::string old_name = lists_.Shown().ListName;
    const std::string name = context_.windowing.InputBox(
        "Please enter the new name for this list:", "Rename List", old_name);
    // The unchanged name is caught first, as AcceptName would refuse it for being that of an
    // existing list.
    if (name == old_name || !AcceptName(name)) return;
    lists_.Shown().ListName = name;
    // A rename is stored at once, along with the list's other edits. If that fails the old name
    // returns, so the held list does not carry a name that was refused.
    if (!SaveList()) lists_.Shown().ListName = old_name;
    cbLists.Rename(cbLists.SelectedIndex(), lists_.Shown().ListName);
}

// An empty name is a cancelled input box, which needs no message.
bool frmListMgmt::AcceptName(std::string_view name) const {
    if (name.empty()) return false;
    if (!FitsListFile(context_.regional, name)) {
        Refuse(CannotStore("list", name));
        return false;
    }
    // Names must be unique within a profile because Form_Load finds the last list by its name.
    if (lists_.IndexOf(name)) {
        Refuse(
            "A list with this name already exists in the current profile. Please change that "
            "list's name or choose another.");
        return false;
    }
    return true;
}

void frmListMgmt::DeleteList() {
    const bool confirmed = Confirm(
        "Are you sure you want to permanently delete the List [" + lists_.Shown().ListName +
        "] associated with Settings Profile [" + lists_.Profile() + "] from the Keldrin tool?");
    if (!confirmed || lists_.DeleteShown()) LoadListData(0);
}

void frmListMgmt::ListSelection() {
    // The choice is read before saving, because SaveList may refill cbLists and move its
    // selection. With lists A, B and C, a blank A shown and C chosen, `chosen` is 2; once saving
    // has deleted A, C is found at 1.
    auto chosen = static_cast<std::size_t>(cbLists.SelectedIndex());
    const std::size_t left = lists_.ShownIndex();
    const std::size_t count = lists_.All().size();
    if (WantsToSave("You have unsaved changes for this list [" + lists_.Shown().ListName +
                    "]. Would you like to save now?")) {
        // When the write fails, the changes are still held and the next question offers them again.
        std::ignore = SaveList();
    }
    // Saving a blank list deletes it, which moves those after it.
    if (lists_.All().size() < count && chosen > left) --chosen;
    LoadListData(chosen);
}

void frmListMgmt::ProfileSelection() {
    if (!WantsToSave("You currently have unsaved changes you made to the lists for Settings "
                     "Profile [" +
                     lists_.Profile() + "]. Do you want to save now?") ||
        SaveForLeaving()) {
        // Loading replaces the held lists, so it must come after the save.
        lists_.Load(cbProfile.Text());
        LoadListData(0);
    } else {
        // The box already shows the new profile when the save fails, while lists_ still holds the
        // former one. Selecting that one again must be quiet, or it would run this method once
        // more.
        Quietly([this] { cbProfile.SelectText(lists_.Profile()); });
    }
}

}  // namespace keldrin
