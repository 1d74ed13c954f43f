// The list manager and the schedule check, worked through the real DLL.
#include <string>

#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

using Lists = AddInFixture;

constexpr const char* kManager = "List Management";

// Each issue of the check occurs here exactly once. Foundation becomes a summary because Cure
// follows it at outline level 2, so its link to Permit is a summary's predecessor. Cure also
// brings the second calendar and the elapsed duration, Garden is the inserted project, and Permit
// is the external task.
constexpr std::string_view kTroubledSchedule = R"(<Project>
  <StartDate>2026-01-05T08:00:00</StartDate>
  <CalendarUID>1</CalendarUID>
  <Calendars>
    <Calendar><UID>1</UID><Name>Standard</Name></Calendar>
    <Calendar><UID>2</UID><Name>Night shift</Name></Calendar>
  </Calendars>
  <Tasks>
    <Task><UID>1</UID><Name>Permit</Name><ExternalTask>1</ExternalTask></Task>
    <Task>
      <UID>2</UID><Name>Foundation</Name>
      <PredecessorLink><PredecessorUID>1</PredecessorUID></PredecessorLink>
    </Task>
    <Task>
      <UID>3</UID><Name>Cure</Name><OutlineLevel>2</OutlineLevel><CalendarUID>2</CalendarUID>
      <Duration>PT48H0M0S</Duration><DurationFormat>8</DurationFormat>
    </Task>
    <Task><UID>4</UID><Name>Garden</Name><IsSubproject>1</IsSubproject></Task>
  </Tasks>
</Project>)";

// Goes through the manager by keyboard and mouse: the list it opens with becomes a filter list, a
// second one holds unique IDs, and the saved file is compared at the end. The lists must be saved
// before the main window can run one.
TEST_F(Lists, AFilterListAndAUidListAreMadeAndOneIsRun) {
    desk.Project().DefineFilter("Key dates", {{"Milestone", "equals", "Yes"}});
    const std::string event = std::to_string(kSampleEvent);
    Work([&](Robot& robot, const Window& main) {
        main.Menu("Manage Lists");
        const Window manager = robot.Await(kManager);
        // Waits for the manager to return before it ends, so that the next key press goes there
        // and not to the closing box.
        const auto give_name = [&](const char* title, const char* name) {
            const Window box = robot.Await(title);
            box.Type("", name);
            Portray(box, title);
            box.Press(VK_RETURN);
            robot.Await(kManager, "Save and Close");
        };
        manager.Press('R', Held::Ctrl);
        give_name("Rename List", "Gates");
        Portray(manager, "Filter list");

        manager.Press('N', Held::Ctrl);
        give_name("New List", "Launch");
        manager.Click("Unique ID");
        for (const std::string& unique_id : {std::string("163"), event}) {
            manager.Type("Unique IDs", unique_id);
            manager.Press(VK_RETURN);
        }
        Portray(manager, "UID list");
        // A unique ID is a whole number, so this one is refused and the list still holds only the
        // two typed before.
        manager.Type("Unique IDs", "12.4");
        manager.Click("Add");
        EXPECT_EQ(robot.Answer(kManager, "OK"), "Please enter a valid UID");
        // Row 0 is 163, the first one typed, which leaves the sample event alone in the list.
        manager.SelectRows({0});
        manager.Click("Remove Selected");
        manager.Click("Filter");
        EXPECT_THAT(robot.Answer(kManager, "No"), StartsWith("Switching to a Filter type list"));
        // Answering No has to leave the type, and with it the list's IDs, as they were.
        EXPECT_TRUE(manager.IsChecked("Unique ID"));

        // Launch has unsaved changes, so leaving it raises a question that names it. Yes keeps
        // them, as the file shows later.
        manager.Choose("List:", "Gates");
        EXPECT_THAT(robot.Answer(kManager, "Yes"), HasSubstr("[Launch]"));
        EXPECT_EQ(manager.Text("Filters"), "Key dates");
        // The Down key moves on from Gates to Launch, whose one remaining row appears.
        manager.Press(VK_DOWN);
        EXPECT_THAT(manager.Rows(), ElementsAre(testing::Contains(event)));
        manager.Click("Save and Close");

        main.Click("Run");
        EXPECT_THAT(AcknowledgeMessage(robot), StartsWith("Process complete!"));
    });
    // Each list is one line of name, type and content, parted by bars and ended by CR LF, in the
    // order in which the lists were made.
    EXPECT_EQ(files.Read(files.GetSpecialFolder(SpecialFolder::LocalAppData) +
                         R"(\Varno Tools\KL Lists\KL_List_Sample.txt)"),
              "Gates|FILTER|Key dates\r\nLaunch|UID|" + event + "\r\n");
}

TEST_F(Lists, TheScheduleCheckFindsAllFiveIssues) {
    // The schedule has to be on disk and open in the host before the add-in's window is started.
    files.Write("C:\\Troubled.xml", kTroubledSchedule);
    desk.OpenSchedule("C:\\Troubled.xml");
    Work([](Robot& robot, const Window& main) {
        main.Menu("Check Schedule");
        const Window check = robot.Await("Check Schedule");
        Portray(check, "Check before");
        check.Click("Run");
        EXPECT_EQ(AcknowledgeMessage(robot), "Check Completed. Please review the results");
        // The window has other labels too, so only these five are required; the leading 1 is the
        // number found.
        EXPECT_THAT(check.Labels(),
                    IsSupersetOf({"1: Summaries with Pred/Succ", "1: Multiple Task Calendars",
                                  "1: Elapsed Durations/Leads/Lags", "1: Sub Projects Inserted",
                                  "1: External Links"}));
        Portray(check, "Check after");
    });
}

}  // namespace
}  // namespace keldrin::test
