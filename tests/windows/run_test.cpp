// Start-up and runs through the real DLL and its real windows, on the sample schedule.
#include <string>
#include <vector>

#include "lists/list_file.h"
#include "platform/windows/win32_regional.h"
#include "platform/windows/win32_registry.h"
#include "tests/support/file_names.h"
#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Holds what the runs share: a known view and table, the sample event as text, and helpers that
// store a list and name the charts made. Most tests take ProjectState before the run and compare
// it afterwards, because a run must leave the project as it found it.
class Runs : public AddInFixture {
protected:
    Runs() {
        // Set before a test takes its ProjectState, so the run starts from this view and table.
        project.ViewApply("Task Sheet");
        project.TableApply("Tracking");
    }

    std::vector<std::string> Charts(std::string_view pattern) const {
        return FileNames(files, kChartFolder, pattern);
    }

    // The file then holds this list alone. It is written before Work, so that the main window can
    // offer the list.
    void StoreList(const ListInfo& list) { WriteLists(files, Win32Regional(), kProfile, {list}); }

    const std::string event = std::to_string(kSampleEvent);
};

TEST_F(Runs, OneEventGivesItsSevenChartsAndNothingInterruptsIt) {
    const auto before = ProjectState();
    Work([&](Robot& robot, const Window& main) {
        main.Type("Event", event);
        // Start returns while the run is still going, which lets the test press keys in the middle
        // of it; Finish then waits for the end.
        auto running = main.Start("Run");
        // Without this wait the keys might arrive before the run has begun and prove nothing.
        robot.WaitUntil("the charts", [&] { return main.Status().starts_with("Creating"); });
        // Ctrl+S opens the settings at other times, but during a run neither it nor Esc may have
        // an effect.
        main.Press('S', Held::Ctrl);
        main.Press(VK_ESCAPE);
        EXPECT_FALSE(main.CanClick("Run"));
        robot.Finish(std::move(running));
        EXPECT_TRUE(main.CanClick("Run"));
        EXPECT_EQ(main.Status(), "");
        Portray(main, "Main after a run");

        // Esc does not close the main window after the run either; its close box does.
        main.Press(VK_ESCAPE);
        EXPECT_TRUE(main.IsOpen());
        main.Close();
        EXPECT_FALSE(main.IsOpen());
    });
    EXPECT_THAT(Charts("152 *.mlf"), SizeIs(7));
    EXPECT_TRUE(ProjectState() == before);
}

TEST_F(Runs, AUidListGoesOnPastAFinishedEvent) {
    const auto before = ProjectState();
    // With both options at 0, each event leaves only its master chart.
    desk.StoreProfile(kProfile, {{"optPD", 0}, {"optMD", 0}});
    // Event 106 is finished, so it brings a message and no chart, and the run goes on to 152 and
    // 159.
    StoreList({"Gates", "UID", "106," + event + ",159"});
    Work([&](Robot& robot, const Window& main) {
        main.Choose("Keldrin List:", "Gates");
        main.Click("Run");
        EXPECT_THAT(AcknowledgeMessage(robot), HasSubstr("[106] is completed"));
        EXPECT_THAT(AcknowledgeMessage(robot), StartsWith("Process complete!"));
    });
    EXPECT_THAT(Charts("*.mlf"), ElementsAre("152 Master.mlf", "159 Master.mlf"));
    EXPECT_TRUE(ProjectState() == before);
}

TEST_F(Runs, AFilterListTakesTheTasksThatItsFilterShows) {
    const auto before = ProjectState();
    // With optMEFName at -1 the files are named FAT and SAT instead of by unique ID.
    desk.StoreProfile(kProfile, {{"optPD", 0}, {"optMD", 0}, {"optMEFName", -1}});
    project.DefineFilter(
        "Tests", {{"Name", "contains", "Acceptance Test"}, {"Text1", "does not equal", ""}});
    StoreList({"Acceptance", "FILTER", "Tests"});
    Work([&](Robot& robot, const Window& main) {
        main.Choose("Keldrin List:", "Acceptance");
        main.Click("Run");
        EXPECT_THAT(AcknowledgeMessage(robot), StartsWith("Process complete!"));
    });
    EXPECT_THAT(Charts("*.mlf"), ElementsAre("FAT Master.mlf", "SAT Master.mlf"));
    EXPECT_TRUE(ProjectState() == before);
}

TEST_F(Runs, DatesAreReadAndWrittenDayFirstWhereThatIsTheCustom) {
    // Everything below depends on this format, so the test stops if it cannot be set. It has to be
    // in place before the window opens.
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, L"dd/MM/yyyy"));
    const auto before = ProjectState();
    desk.StoreProfile(kProfile, {{"cbTargetField", "User Defined Date"},
                                 {"cbContractField", "User Defined Date"}});
    Work([&](Robot&, const Window& main) {
        main.Type("Event", event);
        // Day first, 1/2/27 is 1 February 2027 and 3/4/27 is 3 April. Read month first, they would
        // be 2 January and 4 March, and the chart would not contain the dates expected below.
        main.Type("Target Date", "1/2/27");
        main.Type("Contract Date", "3/4/27");
        main.Click("Run");
        EXPECT_EQ(main.Text("Target Date"), "01/02/2027");
        Portray(main, "Main with dates");
    });
    const std::string folder = kChartFolder;
    const std::string master = files.Read(folder + "\\152 Master.mlf");
    EXPECT_THAT(master, HasSubstr("2027-02-01"));
    EXPECT_THAT(master, HasSubstr("2027-04-03"));
    EXPECT_THAT(files.Read(folder + "\\152 Path1 Desc.mlf"), HasSubstr("needed : 01/02/2027"));
    EXPECT_TRUE(ProjectState() == before);
}

TEST_F(Runs, AFailureIsShownAndSentWithTheProjectAsBefore) {
    const auto before = ProjectState();
    // A folder that has the name of a chart keeps that chart from being saved, so the run fails
    // after it has started.
    files.CreateFolder(std::string(kChartFolder) + "\\152 Path1 Desc.mlf");
    Work([&](Robot& robot, const Window& main) {
        main.Type("Event", event);
        main.Click("Run");
        const Window dialog = robot.Await("Keldrin Tool Error");
        Portray(dialog, "Error");
        EXPECT_THAT(dialog.Labels(), Contains(event));
        dialog.Click("Send Error");
        // Once the error is sent, the main window has to be back and ready for another run.
        EXPECT_TRUE(launcher::AwaitMainWindow(robot).CanClick("Run"));
    });
    // The report has to name the procedure that failed, with its parts set off by carets.
    EXPECT_THAT(desk.Create(product::kSupportProgId).Call("LastReport").ToText(),
                HasSubstr("^Procedure: Create_Charts^Module/Form: Module Main^"));
    EXPECT_TRUE(ProjectState() == before);
}

using StartUp = AddInFixture;

TEST_F(StartUp, WithoutAProjectThereIsOnlyAMessage) {
    desk.Create(ProjectApp::kProgId).Child("TestControls", "TestControls").Call("CloseProject");
    // Work of the fixture hands over a main window, and here none appears, so the robot is run
    // directly.
    Robot::Work([this] { desk.ShowAddIn(); },
                [](Robot& robot) {
                    EXPECT_EQ(AcknowledgeMessage(robot),
                              "No Microsoft Project File Loaded. Closing Application");
                });
}

TEST_F(StartUp, AnOlderGenerationsProfilesAreTakenOverAndAnUpdateIsOffered) {
    // Removes the user's whole Software\Varno key, so that the older generation's entries written
    // next are the only ones found at the start.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Varno"), ERROR_SUCCESS);
    Win32Registry registry;
    const std::string old_key = R"(Software\Varno\Keldrin2013\)";
    // The older Options key names the profile in use, and the key of that name under Profiles
    // holds its values. The window has to show both the name and the value 2.
    ASSERT_TRUE(registry.Write({Hive::CurrentUser, old_key + "Options"},
                               {.name = "DefaultProfile", .data = "Werk Süd"}));
    ASSERT_TRUE(registry.Write({Hive::CurrentUser, old_key + "Profiles\\Werk Süd"},
                               {.name = "cbDefaultPaths", .data = "2"}));
    desk.Create(product::kSupportProgId).Put("UpdateInfo", "keldrin-10");

    Work([](Robot& robot, const Window& main) {
        EXPECT_EQ(main.Text("Settings Profile:"), "Werk Süd");
        EXPECT_EQ(main.Text("Paths"), "2");
        main.Menu("Download Update");
        const Window question = robot.Await(std::string(product::kDisplayName), "OK");
        EXPECT_THAT(question.Labels(), ElementsAre(StartsWith("An update for your product")));
        question.Close();
    });
}

}  // namespace
}  // namespace keldrin::test
