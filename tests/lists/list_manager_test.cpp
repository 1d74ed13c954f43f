/*
 * Plays a user's session in the list manager and compares the list file, the questions asked and
 * the errors reported with what the session should cause. Open records which list to show,
 * registers the script for the form and shows it; the script works the controls, and the form
 * closes after it. Answers and replies are queues that must be filled before the click that asks
 * for them, including the questions asked on closing. The file is read through Stored, so a test
 * can tell a change kept in memory from one that was saved.
 */
#include <gmock/gmock.h>

#include <utility>

#include "common/text.h"
#include "lists/list_manager_window.h"
#include "settings/list_location.h"
#include "tests/support/project_platform.h"
#include "tests/support/schedule_builder.h"

namespace keldrin::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kOther = "Other";
constexpr std::string_view kStored = "Dates|FILTER|Key dates\r\nLaunch|UID|12,15\r\n";
constexpr const char* kExitQuestion = "Do you want to save your changes before exiting?";
constexpr const char* kBlankQuestion =
    "Saving a blank list will delete it. Do you want to delete this list?";

struct ListManager : testing::Test, ProjectPlatform {
    ListManager() {
        ScheduleBuilder plan;
        // The tests rely on these tasks being rows 1, 2 and 3, with unique IDs 12, 15 and 123 that
        // differ from the row numbers.
        plan.Task(12, "Design", 5).Task(15, "Build", 5).Milestone(123, "Launch");
        host.Open(plan.Build());
        // A|B contains the separator of the list file, so it is a filter that can be offered but
        // not stored.
        for (const char* name : {"Key dates", "Late", "A|B"}) {
            project.App().DefineFilter(name, {{"Milestone", "equals", "Yes"}});
        }
        settings.CurrentProfile().Save();
        // This is all the set-up the second profile gets, and the tests can then choose it in
        // cbProfile.
        SaveLastListSelected(registry, kOther, "");
    }

    // An answer left over means that an expected question was never asked. A test that provokes
    // errors has to take them with Errors(), or it fails here.
    void TearDown() override {
        EXPECT_THAT(feedback.errors, IsEmpty());
        EXPECT_THAT(windowing.answers, IsEmpty());
    }

    // Opens the manager on that list, and closes it after the script.
    void Open(std::string_view list, const ScriptedWindowing::Script& script) {
        // The form looks up its first list here, so the name must be stored before the form is
        // shown. A name that is not in the file, such as Gone, ends with another list on show.
        SaveLastListSelected(registry, kDefaultProfile, list);
        windowing.When("frmListMgmt", script);
        frmListMgmt form({files, registry, regional, windowing, feedback, project, settings});
        feedback.ShowFormCentered(form);
    }

    // Returns the node of the file, which lets a test lock it to make later reads fail.
    MemoryFiles::Node& Store(std::string_view bytes, std::string_view profile = kDefaultProfile) {
        return files.AddFile(ListFilePath(files, profile), bytes);
    }
    std::string Stored(std::string_view profile = kDefaultProfile) const {
        return files.Read(ListFilePath(files, profile));
    }

    // Both give what has come since they were last asked.
    std::vector<std::string> Prompts() { return std::exchange(windowing.prompts, {}); }
    std::vector<std::string> Errors() { return std::exchange(feedback.errors, {}); }

    static void Add(const User& user, std::string_view unique_id) {
        user.Type("txtUID", unique_id);
        user.PressEnterIn("txtUID");
    }

    void Name(const User& user, std::string_view command, std::string_view name) {
        // The reply has to be waiting before the click, because the name is asked for while the
        // click is being handled.
        windowing.replies.emplace_back(name);
        user.Click(command);
    }

    // Gives each row as one text of unique ID, row number and task name, so "12 1 Design" is task
    // 12 in row 1.
    static std::vector<std::string> Rows(const User& user) {
        std::vector<std::string> rows;
        for (const auto& row : user.Get<ListView>("lvUIDDisplay").Rows()) {
            std::vector<std::string> cells;
            for (std::size_t column = 0; column < row.cells.size(); ++column) {
                cells.emplace_back(row.cells[column]);
            }
            rows.push_back(Join(cells, " "));
        }
        return rows;
    }

    // The bases are constructed before this member, so the platform parts it takes exist by then,
    // and the constructor body can already use the profile.
    CurrentSettings settings{{registry, files, regional, project}, feedback};
};

TEST_F(ListManager, ANewUserMakesAFilterListAndAUidList) {
    Open("", [&](const User& user) {
        EXPECT_EQ(user.Text("cbLists"), "DefaultList");
        EXPECT_THAT(user.Entries("cbFilters"), ElementsAre("Key dates", "Late", "A|B"));
        EXPECT_FALSE(user.CanUse("txtUID"));
        // Answers the question about unsaved changes, so DefaultList is in the file before the new
        // list has any data.
        windowing.answers = {Answer::Yes};
        Name(user, "mnuNew", "Launch");
        EXPECT_EQ(Stored(), "DefaultList|FILTER|Late\r\n");

        user.Click("opUID");
        EXPECT_FALSE(user.CanUse("cbFilters"));
        Add(user, "123");
        Add(user, "12");
        // The rows keep the order of entry, 123 before 12, and the file does the same.
        EXPECT_THAT(Rows(user), ElementsAre("123 3 Launch", "12 1 Design"));
        user.Click("btnSaveList");
        EXPECT_FALSE(user.form.IsOpen());
    });
    EXPECT_EQ(Stored(), "DefaultList|FILTER|Late\r\nLaunch|UID|123,12\r\n");
    EXPECT_EQ(LastListSelected(registry, kDefaultProfile), "Launch");
    EXPECT_THAT(
        Prompts(),
        ElementsAre("You have unsaved changes in your current list. Would you like to save now?",
                    "Please enter the name for the new list:"));
}

TEST_F(ListManager, TakesOnlyTheDigitsOfATaskOnce) {
    // The blank entry between the commas gives no row, while 99, which is no task in the plan,
    // stays in the list with a note.
    Store("Launch|UID|12,,99\r\n");
    Open("Gone", [&](const User& user) {
        // Several of these would pass for a real task if read loosely: 12.4 rounds to 12, and
        // 4294967308 is 4294967296 plus 12, so it would become 12 if cut to 32 bits.
        for (const char* text : {"", "abc", "1,2", "12.4", "-12", "16", "4294967308"}) {
            Add(user, text);
        }
        EXPECT_EQ(user.Text("txtUID"), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>(8, "Please enter a valid UID"));

        user.Type("txtUID", "12");
        user.Click("btnAdd");
        // A duplicate leaves the text in the field, whereas a refused entry clears it.
        EXPECT_EQ(user.Text("txtUID"), "12");
        EXPECT_THAT(Prompts(), ElementsAre("This UID is already in the list."));
        EXPECT_THAT(Rows(user), ElementsAre("12 1 Design", "99 NA TASK DOES NOT EXIST!"));
    });
}

TEST_F(ListManager, EditsStayPendingUntilAnyListIsSaved) {
    Store(kStored);
    Open("Launch", [&](const User& user) {
        Add(user, "123");
        // Launch holds 12, 15 and 123 at this point, so only 15 is left.
        user.SelectRows("lvUIDDisplay", {0, 2});
        user.Click("btnRemoveSel");
        // One No is for leaving Launch and one for making a new list. No puts the saving off but
        // does not undo the edit.
        windowing.answers = {Answer::No, Answer::No};
        user.Choose("cbLists", "Dates");
        EXPECT_THAT(
            Prompts(),
            ElementsAre(
                "You have unsaved changes for this list [Launch]. Would you like to save now?"));
        EXPECT_THAT(Rows(user), IsEmpty());
        Name(user, "mnuNew", "Empty");
        EXPECT_EQ(Stored(), kStored);

        windowing.answers = {Answer::No};
        user.Choose("cbLists", "Dates");
        // Renaming writes the file, and with it all that was pending: the shortened Launch and the
        // new list without data.
        Name(user, "mnuRename", "Key");
        EXPECT_THAT(user.Entries("cbLists"), ElementsAre("Key", "Launch", "Empty"));
    });
    EXPECT_EQ(Stored(), "Key|FILTER|Key dates\r\nLaunch|UID|15\r\nEmpty||\r\n");
}

TEST_F(ListManager, AMissingFilterIsKeptUntilAnotherIsChosen) {
    Store("Old|FILTER|Gone\r\n");
    Open("Old", [&](const User& user) {
        EXPECT_THAT(Prompts(),
                    ElementsAre("Could not find the filter [Gone] in the active project."));
        EXPECT_EQ(user.Text("cbFilters"), "");
        // Going to the other type and back, and then picking a filter that is refused, must not
        // replace the stored name, even though the box shows no filter.
        user.Click("opUID");
        user.Click("opFilter");
        user.Choose("cbFilters", "A|B");
        EXPECT_THAT(Prompts(), ElementsAre(StartsWith("The filter name [A|B] cannot be saved.")));
        EXPECT_EQ(user.Text("cbFilters"), "");
        user.Click("mnuSave");
        EXPECT_EQ(Stored(), "Old|FILTER|Gone\r\n");

        user.Choose("cbFilters", "Late");
        // Waits for the question asked when the form closes after the script.
        windowing.answers = {Answer::Yes};
    });
    EXPECT_EQ(Stored(), "Old|FILTER|Late\r\n");
}

TEST_F(ListManager, SwitchingTheTypeLeavesNoDataOfTheOtherType) {
    Store("Dates|FILTER|Key dates\r\nLaunch|UID|12,15\r\nThird|UID|123\r\n");
    Open("Dates", [&](const User& user) {
        // Turns the filter list Dates into a UID list; its old filter name must not turn up among
        // the IDs saved for it.
        user.Click("opUID");
        Add(user, "15");
        // The first No leaves Dates pending, the second refuses the change of type, so Launch
        // keeps its button and both rows.
        windowing.answers = {Answer::No, Answer::No};
        user.Choose("cbLists", "Launch");
        user.Click("opFilter");
        EXPECT_TRUE(user.Get<OptionButton>("opUID").Selected());
        EXPECT_EQ(Rows(user).size(), 2U);

        // Now the change of type is accepted, which gives up the rows of Launch, and the No leaves
        // that edit pending until mnuSave writes all three lists.
        windowing.answers = {Answer::Yes, Answer::No};
        user.Click("opFilter");
        user.Choose("cbLists", "Third");
        user.Click("mnuSave");
    });
    EXPECT_EQ(Stored(), "Dates|UID|15\r\nLaunch|FILTER|Key dates\r\nThird|UID|123\r\n");
}

TEST_F(ListManager, AListOfALowerCaseOrUnknownTypeKeepsItsData) {
    // The type is matched without regard to case and written in capitals; an unknown type with
    // data is treated as UID.
    for (const auto& [stored, saved] : {std::pair{"A|filter|Key dates", "A|FILTER|Key dates\r\n"},
                                        std::pair{"A|uid|12,15", "A|UID|12,15\r\n"},
                                        std::pair{"A|other|12,15", "A|UID|12,15\r\n"}}) {
        Store(stored);
        Open("A", [](const User& user) { user.Click("btnSaveList"); });
        EXPECT_EQ(Stored(), saved);
    }
    EXPECT_THAT(Prompts(), IsEmpty());
}

TEST_F(ListManager, RefusesNamesThatAreTakenOrCannotBeStored) {
    Store(kStored);
    Open("Launch", [&](const User& user) {
        for (const char* command : {"mnuNew", "mnuRename"}) {
            // These would break the file or its meaning: the separator, a line break, the mark of
            // a deleted list, and characters outside the code page.
            for (const char* name : {"a|b", "a\nb", "DELETED", "計画"}) {
                Name(user, command, name);
                EXPECT_THAT(Prompts().back(), HasSubstr("cannot be saved")) << name;
            }
            Name(user, command, "Dates");
            EXPECT_THAT(Prompts().back(), StartsWith("A list with this name already exists"));
            Name(user, command, "");
            // Only the question for the name was shown; a blank reply ends the command without a
            // refusal.
            EXPECT_EQ(Prompts().size(), 1U);
        }
        EXPECT_THAT(user.Entries("cbLists"), ElementsAre("Dates", "Launch"));
    });
    EXPECT_EQ(Stored(), kStored);
}

TEST_F(ListManager, SavesAndDeletesOnlyTheShownOfTwoNamesakes) {
    // The list without a name is shown as DefaultList, so two lists share that name and the name
    // alone cannot tell which one is meant.
    Store("|UID|12\r\nDefaultList|UID|15\r\n");
    Open("DefaultList", [&](const User& user) {
        user.Click("mnuSave");
        // The first click deletes the shown list with 15, the second is declined, and the third
        // deletes the one with 12.
        windowing.answers = {Answer::Yes, Answer::No, Answer::Yes};
        user.Click("mnuDelete");
        user.Click("mnuDelete");
        EXPECT_EQ(Stored(), "DefaultList|UID|12\r\n");
        user.Click("mnuDelete");
        // With no list left the window still offers an empty DefaultList, but the file gets only
        // the blank line that a deleted first list leaves.
        EXPECT_THAT(user.Entries("cbLists"), ElementsAre("DefaultList"));
        EXPECT_THAT(Rows(user), IsEmpty());
    });
    EXPECT_EQ(Stored(), "\r\n");
    EXPECT_THAT(Prompts(),
                Each("Are you sure you want to permanently delete the List [DefaultList] "
                     "associated with Settings Profile [Default Profile] from the Keldrin tool?"));
}

TEST_F(ListManager, OnlyALaterEditBringsTheExitQuestionBackAfterTheBlankOne) {
    Store(kStored);
    // Answering No keeps the stored list in the file but does not bring its rows back to the
    // window.
    const auto keep_blank_list = [&](const User& user) {
        user.Click("btnRemoveAll");
        windowing.answers = {Answer::No};
        user.Click("mnuSave");
    };
    Open("Launch", keep_blank_list);
    // No exit question follows on closing, since the user has just decided about this blank list
    // and changed nothing since.
    EXPECT_THAT(Prompts(), ElementsAre(kBlankQuestion));
    EXPECT_EQ(Stored(), kStored);

    Open("Launch", [&](const User& user) {
        keep_blank_list(user);
        // This edit makes the list differ again. It starts from the emptied rows, so 123 alone is
        // saved and not 12,15,123.
        Add(user, "123");
        windowing.answers = {Answer::Yes};
        user.Click("mnuExit");
    });
    EXPECT_THAT(Prompts(), ElementsAre(kBlankQuestion, kExitQuestion));
    EXPECT_EQ(Stored(), "Dates|FILTER|Key dates\r\nLaunch|UID|123\r\n");
}

TEST_F(ListManager, KeepingABlankListOnLeavingStillSavesTheOthers) {
    using enum Answer;
    // Each way of leaving carries the answers it needs, in order: Yes saves the changes and No
    // refuses to delete the blank list. mnuSave does not close the form, so its No is followed by
    // both questions on closing.
    const struct {
        const char* way;
        std::deque<Answer> answers;
        ScriptedWindowing::Script leave;
    } cases[] = {
        {"exit", {Yes, No}, [](const User& user) { user.Click("mnuExit"); }},
        {"save and close", {No}, [](const User& user) { user.Click("btnSaveList"); }},
        {"save, then exit", {No, Yes, No}, [](const User& user) { user.Click("mnuSave"); }},
        {"other profile", {Yes, No}, [](const User& user) { user.Choose("cbProfile", kOther); }},
    };
    for (const auto& each : cases) {
        for (const bool is_new : {false, true}) {
            SCOPED_TRACE(each.way);
            Store(kStored);
            Open("Dates", [&](const User& user) {
                user.Choose("cbFilters", "Late");
                // Leaves the new filter of Dates pending, so there is another list to save when
                // the blank one is kept.
                windowing.answers = {No};
                is_new ? Name(user, "mnuNew", "Fresh") : user.Choose("cbLists", "Launch");
                user.Click("opUID");
                user.Click("btnRemoveAll");
                windowing.answers = each.answers;
                each.leave(user);
            });
            EXPECT_THAT(windowing.answers, IsEmpty());
            // The same bytes are expected both times: a stored Launch keeps its old IDs, and a new
            // blank list gets no line at all.
            EXPECT_EQ(Stored(), "Dates|FILTER|Late\r\nLaunch|UID|12,15\r\n");
        }
    }
}

TEST_F(ListManager, ShowsTheChosenListAfterDeletingTheBlankOneItLeft) {
    Store("A|UID|12\r\nB|UID|15\r\nC|UID|123\r\n");
    Open("A", [&](const User& user) {
        user.Click("btnRemoveAll");
        // The first Yes agrees to save and the second to delete A because it is blank.
        windowing.answers = {Answer::Yes, Answer::Yes};
        user.Choose("cbLists", "C");
        // Without A the list C moves from third to second place, so a position remembered from
        // before the deletion would miss it.
        EXPECT_EQ(user.Text("cbLists"), "C");
    });
    EXPECT_EQ(Stored(), "\r\nB|UID|15\r\nC|UID|123\r\n");
}

TEST_F(ListManager, EachProfileKeepsItsOwnListsAndLastChoice) {
    Store(kStored);
    Store("Theirs|UID|15\r\n", kOther);
    Open("Launch", [&](const User& user) {
        Add(user, "123");
        // The edit has to be saved to the old profile's file before the lists of the new one
        // replace it in the window.
        windowing.answers = {Answer::Yes};
        user.Choose("cbProfile", kOther);
        EXPECT_THAT(Prompts(), ElementsAre(HasSubstr("Settings Profile [Default Profile]")));
        EXPECT_THAT(Rows(user), ElementsAre("15 2 Build"));
    });
    EXPECT_EQ(Stored(), "Dates|FILTER|Key dates\r\nLaunch|UID|12,15,123\r\n");
    EXPECT_EQ(Stored(kOther), "Theirs|UID|15\r\n");
    EXPECT_EQ(LastListSelected(registry, kDefaultProfile), "Launch");
    // Showing a profile's list is enough to record it as that profile's last choice, without
    // touching the one kept for the other profile.
    EXPECT_EQ(LastListSelected(registry, kOther), "Theirs");
}

TEST_F(ListManager, AProfileThatWasNeverSavedStillGetsItsOwnFile) {
    settings.CurrentProfile().SaveAs("Fresh", false);
    Open("", [&](const User& user) {
        EXPECT_EQ(user.Text("cbProfile"), "Fresh");
        user.Click("btnSaveList");
    });
    // Stored reads the default profile's file unless told otherwise, so the name is given here to
    // show where the list went.
    EXPECT_EQ(Stored("Fresh"), "DefaultList|FILTER|Late\r\n");
}

TEST_F(ListManager, AFailedWriteLosesNothingAndPassesForNothing) {
    Store(kStored);
    // Store has already made this folder; AddFolder gives its node and keeps the file inside, so
    // the lock can be set and lifted during the script.
    MemoryFiles::Node& folder = files.AddFolder(ListFolder(files));
    Open("Launch", [&](const User& user) {
        Add(user, "123");
        folder.locked = true;
        user.Click("btnSaveList");
        Name(user, "mnuRename", "Renamed");
        // These confirm the deletion and then the saving on the change of profile and on closing.
        // Together with btnSaveList and the renaming that makes five failed writes.
        windowing.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        user.Click("mnuDelete");
        user.Choose("cbProfile", kOther);
        user.CloseWindow();
        EXPECT_THAT(Errors(), testing::AllOf(testing::SizeIs(5), Each(StartsWith("ExportList: "))));
        // Each failed step must leave things as they were: the window stays open on the same
        // profile, with the old list name and the added task.
        EXPECT_EQ(user.Text("cbProfile"), kDefaultProfile);
        EXPECT_EQ(user.Text("cbLists"), "Launch");
        EXPECT_EQ(Stored(), kStored);

        folder.locked = false;
        user.Click("btnSaveList");
    });
    EXPECT_EQ(Stored(), "Dates|FILTER|Key dates\r\nLaunch|UID|12,15,123\r\n");
}

TEST_F(ListManager, AFileThatCouldNotBeReadCannotBeSavedOver) {
    MemoryFiles::Node& file = Store(kStored);
    file.locked = true;
    Open("Launch", [&](const User& user) {
        // The lock is lifted once loading has failed, so it is the failed read that bars saving; a
        // save now could reach the file and replace lists that were never loaded.
        file.locked = false;
        EXPECT_THAT(Errors(), ElementsAre(StartsWith("GatherListData: ")));
        for (const char* name : {"mnuNew", "mnuSave", "mnuRename", "mnuDelete", "btnSaveList"}) {
            EXPECT_FALSE(user.CanUse(name)) << name;
        }
        EXPECT_TRUE(user.CanUse("cbProfile"));
    });
    EXPECT_EQ(Stored(), kStored);
    EXPECT_EQ(LastListSelected(registry, kDefaultProfile), "Launch");
}

TEST_F(ListManager, AComparisonThatFailsCountsAsChanged) {
    MemoryFiles::Node& file = Store(kStored);
    Open("Launch", [&](const User& /*user*/) {
        // Nothing was edited, but on closing the form reads the file again to compare. When that
        // fails it must ask instead of closing as if nothing had changed.
        file.locked = true;
        windowing.answers = {Answer::No};
    });
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("GatherListData: ")));
    EXPECT_THAT(Prompts(), ElementsAre(kExitQuestion));
}

}  // namespace
}  // namespace keldrin::test
