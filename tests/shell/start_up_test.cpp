// From Show to a main window that is ready for a run.
#include <utility>

#include "settings/list_location.h"
#include "settings/registry_values.h"
#include "tests/shell/shell_fixture.h"

namespace keldrin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using StartUp = ShellFixture;

// Show is called directly instead of through Work: a script queued for frmMain would stay unused,
// and TearDown would report it.
TEST_F(StartUp, WithoutAProjectOnlyAMessageOpens) {
    host.Close();
    add_in.Show();
    EXPECT_THAT(platform.windowing.shown, ElementsAre("frmSplash", "frmMessage"));
    EXPECT_THAT(messages, ElementsAre("No Microsoft Project File Loaded. Closing Application"));
}

TEST_F(StartUp, TheMainWindowOpensOnTheHostWithTheProfilesChoicesAndTheActiveTask) {
    const ProjectApp app(host.Application());
    // Find moves the host's active cell to the CDR task, and the window later offers that task's
    // Text1 value as the event.
    app.Find("Text1", "CDR");
    Store("cbDefaultPaths", "3");
    platform.files.AddFile("C:\\Keldrin\\templates\\Plan.mtp");
    platform.files.AddFile("C:\\Keldrin\\templates\\Notes.txt");
    // The file stands in the way on purpose: loading a profile removes it, which the last line of
    // this test checks.
    platform.files.AddFile("C:\\Keldrin\\frmMain.ini");

    Work([](const User& user) {
        EXPECT_EQ(user.Text("cbProfile"), "Default Profile");
        EXPECT_EQ(user.Text("fldMilestoneID"), "CDR");
        EXPECT_EQ(user.Text("cbPaths"), "3");
        EXPECT_EQ(user.Text("cbTemplate"), "Keldrin");
        // Plan comes from the file added above, while Notes.txt is left out because it is not an
        // .mtp file. Entries appear without their extension.
        EXPECT_THAT(user.Entries("cbTemplate"),
                    ElementsAre("Select the Chart Template", "Keldrin", "KeldrinDesc",
                                "KeldrinItemDesc", "Plan"));
        EXPECT_FALSE(user.CanUse("mnuUpdate"));
        user.Click("mnuDocumentation");
        user.Click("mnuExit");
    });

    const WindowPlace place = app.Window();
    // The centre of the host window is left + width / 2, and the factor 20 converts it to the
    // units of the form. With left 100 and width 600 that is 20 * 400 = 8000, the same as 20 * 100
    // + 10 * 600.
    EXPECT_EQ(platform.windowing.last_center.x, 20 * place.left + 10 * place.width);
    EXPECT_EQ(platform.windowing.last_center.y, 20 * place.top + 10 * place.height);
    EXPECT_THAT(messages, IsEmpty());
    // The help window opened from the menu is closed again by the time the main window is gone.
    EXPECT_THAT(platform.desktop.actions,
                ElementsAre("help C:\\Keldrin\\Keldrinv2016.chm", "close help"));
    EXPECT_FALSE(platform.files.PathExists("C:\\Keldrin\\frmMain.ini"));
}

// Both profiles name the event by a different field, so the same active task gives a different
// text. A profile change overwrites the typed event just when there is an active task to take it
// from.
TEST_F(StartUp, TheEventIsTakenFromTheActiveTaskInTheFieldThatTheProfileChose) {
    const ProjectApp app(host.Application());
    app.Find("Text1", "CDR");
    Store("cbEventType", "Unique ID");
    StoreReadyProfile("By ID");
    Store("cbEventType", "ID", "By ID");

    Work([&](const User& user) {
        EXPECT_EQ(user.Text("cbEventType"), "Unique ID");
        // CDR is the task with Unique ID 50.
        EXPECT_EQ(user.Text("fldMilestoneID"), "50");
        // The first row of TwoReviews is blank, so moving there leaves the host without an active
        // task. The typed text must then survive the change of profile.
        app.SelectBeginning();
        ASSERT_FALSE(app.ActiveTask());
        user.Type("fldMilestoneID", "typed");
        user.Choose("cbProfile", "By ID");
        EXPECT_EQ(user.Text("cbEventType"), "ID");
        EXPECT_EQ(user.Text("fldMilestoneID"), "typed");
    });
}

TEST_F(StartUp, AScheduleThatCannotBeAnalysedDisablesRun) {
    // Messages are cleared first, so each call judges the texts of one opening. A script runs
    // inside Show, after the checks have disabled the button.
    const auto expect_refusal = [&](auto expected) {
        messages.clear();
        Work([](const User& user) { EXPECT_FALSE(user.CanUse("btnRun")); });
        EXPECT_THAT(messages, expected);
    };
    // The view has to change before edit mode begins, since the host refuses commands while a cell
    // is being edited. Both problems are then reported at the same opening, edit mode first.
    ProjectApp(host.Application()).ViewApply("Resource Sheet");
    host.SetEditMode(true);
    expect_refusal(ElementsAre(HasSubstr("is in edit mode"), StartsWith("A Task based view")));

    host.SetEditMode(false);
    // A builder without any rows gives an open project that has no schedule to analyse, which
    // differs from having no project at all.
    host.Open(ScheduleBuilder().Build());
    expect_refusal(ElementsAre("This tool cannot be utilized without a valid schedule loaded."));
}

TEST_F(StartUp, TheChartProgramMustBeInstalledAndItsNewestExtensionIsUsed) {
    RegisterClass(".mlb");
    RegisterClass(".mld");
    // The constructor registered .mlf. With that gone, .mld and .mlb remain, and the chart must be
    // saved as .mld.
    platform.registry.DeleteKey({Hive::ClassesRoot, ".mlf"});
    RunEvent("PDR");
    EXPECT_THAT(MasterCharts(), ElementsAre("PDR Master.mld"));

    // The message is expected twice: once when the window opens and once when btnRun is clicked.
    // The run goes through RunEvent, so the button must still be usable in this state.
    const auto expect_told_on_opening_and_on_run = [&](std::string_view message) {
        messages.clear();
        RunEvent("CDR");
        EXPECT_THAT(messages, ElementsAre(StartsWith(message), StartsWith(message)));
    };
    platform.registry.DeleteKey({Hive::ClassesRoot, ".mld"});
    platform.registry.DeleteKey({Hive::ClassesRoot, ".mlb"});
    // No extension is registered now, but the program's own class still is, so the complaint
    // concerns the version. Once that class is deleted too, the program counts as absent.
    expect_told_on_opening_and_on_run("Milestones Professional version 2008 or later");
    platform.registry.DeleteKey({Hive::ClassesRoot, "Milestones"});
    expect_told_on_opening_and_on_run("Milestones Professional was not detected.");
}

TEST_F(StartUp, AnotherProfileBringsItsListsAndItsDateBoxes) {
    StoreReadyProfile("Typed");
    // User Defined Date asks the user for the date in the main window, unless the profile stores a
    // date as Fixed target does below. Typed stores none, so it needs a box for the target and one
    // for the contract date.
    Store("cbTargetField", "User Defined Date", "Typed");
    Store("cbContractField", "User Defined Date", "Typed");
    Store("LastListSelected", "Gates", "Typed");
    // The first line lacks the third part of a list entry and must be skipped without an error,
    // while Gates on the next line is still read.
    platform.files.AddFile(ListFilePath(platform.files, "Typed"),
                           "damaged|line\r\nGates|UID|30\r\n");
    StoreReadyProfile("Fixed target");
    Store("cbTargetField", "User Defined Date", "Fixed target");
    Store("txtTargetDate", "3/2/2026", "Fixed target");
    Store("cbContractField", "User Defined Date", "Fixed target");

    Work([](const User& user) {
        const auto top_of = [&](const char* name) { return user.Get<Control>(name).Bounds().top; };
        // The default profile takes its target from Finish1 and has no contract field, so the form
        // has its smallest height here. Typed adds 725 for two boxes, and Fixed target adds 380
        // for one.
        EXPECT_EQ(user.form.OuterHeight(), 4660);

        user.Choose("cbProfile", "Typed");
        EXPECT_EQ(user.form.OuterHeight(), 5385);
        EXPECT_EQ(top_of("txtUDContractDate"), 3260);
        EXPECT_THAT(user.Entries("cbLists"), ElementsAre("Not Applicable", "Gates"));
        // LastListSelected has chosen Gates, and a chosen list takes the place of a single event.
        EXPECT_FALSE(user.CanUse("fldMilestoneID"));

        user.Choose("cbProfile", "Fixed target");
        EXPECT_EQ(user.form.OuterHeight(), 5040);
        EXPECT_FALSE(user.CanUse("txtUDTargetDate"));
        // With no target box to fill, the contract box moves up by 440, from 3260 to 2820.
        EXPECT_EQ(top_of("txtUDContractDate"), 2820);
        EXPECT_THAT(user.Entries("cbLists"), ElementsAre("Not Applicable"));
        EXPECT_TRUE(user.CanUse("fldMilestoneID"));
    });
}

// The default profile stores no template, so the choice falls back to Keldrin, which matches
// keldrin.mtp without regard to case. A stored name whose file is missing selects the placeholder
// entry, and a folder that does not exist leaves the entries as they were.
TEST_F(StartUp, TheTemplateChoiceFollowsTheFolderThenInForceAndTheProfilesChoice) {
    Store("fldTemplateLocation", "C:\\Plans");
    for (const char* name : {"KeldrinDesc.MTP", "keldrin.mtp", "Notes.txt"}) {
        platform.files.AddFile(std::string("C:\\Plans\\") + name);
    }
    StoreReadyProfile("Retired");
    Store("cbTemplate", "Old plan", "Retired");
    StoreReadyProfile("Moved");
    Store("fldTemplateLocation", "C:\\Gone", "Moved");
    StoreReadyProfile("Shouted");
    Store("fldTemplateLocation", "C:\\Plans", "Shouted");
    Store("cbTemplate", "PLAN", "Shouted");
    // Settings closes at once and changes nothing, so whatever happens afterwards comes from the
    // main window becoming active again.
    platform.windowing.When("frmSettings", [](const User& user) { user.Click("btnClose"); });

    Work([&](const User& user) {
        // Each template keeps its file's spelling, whatever the spelling of the choice.
        EXPECT_EQ(user.Text("cbTemplate"), "keldrin");
        EXPECT_THAT(user.Entries("cbTemplate"),
                    UnorderedElementsAre("Select the Chart Template", "keldrin", "KeldrinDesc"));
        platform.files.AddFile("C:\\Plans\\Plan.mtp");
        // The main window, active again, selects the current profile anew: that loads nothing,
        // while every load step removes this file.
        platform.files.AddFile("C:\\Keldrin\\frmMain.ini");
        user.Click("mnuSettings");
        // Plan.mtp was added while the window was open, so its entry shows that the folder was
        // read again.
        EXPECT_THAT(user.Entries("cbTemplate"), Contains("Plan"));
        EXPECT_TRUE(platform.files.PathExists("C:\\Keldrin\\frmMain.ini"));

        user.Choose("cbProfile", "Retired");
        EXPECT_EQ(user.Text("cbTemplate"), "Select the Chart Template");
        // The entries are kept from before the change to Moved, whose folder C:\Gone was never
        // created.
        const std::vector<std::string> listed = user.Entries("cbTemplate");
        user.Choose("cbProfile", "Moved");
        EXPECT_EQ(user.Entries("cbTemplate"), listed);
        user.Choose("cbProfile", "Shouted");
        EXPECT_EQ(user.Text("cbTemplate"), "Plan");
    });
}

// The same damaged profile is chosen in two places: in the main window, and in the dialog that
// Settings opens. Each attempt must end in one error dialog and fall back to the profile in use,
// with its own name and save folder.
TEST_F(StartUp, AProfileThatCannotBeLoadedLeavesTheCurrentOneWhole) {
    Store("fldSaveLoc", "D:\\Theirs", "Damaged");
    // This value makes the load fail, while fldSaveLoc is a usable text. If D:\Theirs showed up in
    // Settings, the failed load would have been applied in part.
    Store("optMD", "yes", "Damaged");
    const auto stored = platform.registry.Values(SectionKey(ProfileSection("Damaged")));
    platform.windowing.When("frmChooseProfile", [](const User& dialog) {
        dialog.Choose("cbProfile", "Damaged");
        dialog.Click("bntOK");
    });
    platform.windowing.When("frmSettings", [](const User& user) {
        user.Click("cmdChangeProfile");
        EXPECT_EQ(user.Text("txtProfile"), "Default Profile");
        EXPECT_EQ(user.Text("fldSaveLoc"), "C:\\Charts");
        // Saving now must write to the default profile. If the failed choice had stuck, the
        // damaged section would be overwritten, which the comparison with the stored values would
        // reveal.
        user.Click("btnSaveSettings");
    });

    Work([](const User& user) {
        user.Choose("cbProfile", "Damaged");
        EXPECT_EQ(user.Text("cbProfile"), "Default Profile");
        user.Click("mnuSettings");
    });
    // Taking the errors out counts them and also empties the vector, without which TearDown would
    // fail the test.
    EXPECT_EQ(std::exchange(errors, {}).size(), 2U);
    EXPECT_EQ(platform.registry.Values(SectionKey(ProfileSection("Damaged"))), stored);
}

// Read as a field name, Failure would lead to a lookup of a field that does not exist. The run
// must instead produce its chart, and TearDown adds that no error dialog may open.
TEST_F(StartUp, OptionalFieldsThatAnOlderGenerationStoredAsFailureCountAsNone) {
    for (const char* name : {"cbAppendField", "cbContractField", "cbDescPrependField"}) {
        Store(name, "Failure");
    }
    RunEvent("PDR");
    EXPECT_THAT(MasterCharts(), ElementsAre("PDR Master.mlf"));
}

class Identify : public ShellFixture {
protected:
    // Fetches the task as a macro would, by late-bound calls on the host rather than through the
    // add-in. These calls reach the host too, so a check that the add-in made none has to come
    // before the first use.
    ObjectRef TaskByUniqueID(int unique_id) {
        return LateBound(host.Application(), "Application")
            .Child("Project", "ActiveProject")
            .Child("Tasks", "Tasks")
            .Call("UniqueID", {unique_id})
            .ToObject();
    }
};

// The first call has no milestone task yet and must fail before any host call is made. Show is
// never called, so the paths are identified without a window.
TEST_F(Identify, RefusesBeforeItTouchesTheScheduleAndNeedsNoWindow) {
    EXPECT_THROW(add_in.IdentifyPaths(), Error);
    EXPECT_EQ(host.GetTraffic().calls, 0);

    add_in.SetMilestoneTask(TaskByUniqueID(30));
    add_in.SetNumPaths(5);
    add_in.IdentifyPaths();
    // Layout (20) is the direct predecessor of PDR (30), so it lies on the first path.
    EXPECT_EQ(host.FieldText(20, "Text20"), "P1");
    EXPECT_THAT(platform.windowing.shown, IsEmpty());
}

// No row of TwoReviews fills Text9. The message is a notice and not a refusal: the milestone was
// handed over as an object, so task 20 is still labelled P1.
TEST_F(Identify, TellsOfAnEventFieldWithoutEventsWhenTheProfileNamesEventsByIt) {
    Store("cbMSIDField", "Text9");
    add_in.SetMilestoneTask(TaskByUniqueID(30));
    add_in.SetNumPaths(1);
    add_in.IdentifyPaths();
    EXPECT_THAT(messages, ElementsAre("There are no Major Events identified in the Text9 field"));
    EXPECT_EQ(host.FieldText(20, "Text20"), "P1");
}

}  // namespace
}  // namespace keldrin::test
