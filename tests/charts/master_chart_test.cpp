// The charts of paths that are written down by hand, for the cases that a schedule rarely gives.
#include "charts/master_chart.h"

#include <gmock/gmock.h>

#include "charts/connector_ends.h"
#include "charts/field_constants.h"
#include "charts/itemized_list.h"
#include "charts/master_description.h"
#include "tests/charts/chart_text.h"
#include "tests/support/chart_rig.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves as both ID and Unique ID of the event, and is the last ID that AnyTasks creates, so the
// columns find a task for it too.
constexpr std::int32_t kEvent = 40;

// Tasks whose ID is their Unique ID, for the custom columns to read.
ScheduleBuilder AnyTasks() {
    // The tasks have no links and start with the schedule, not in March. Cells therefore show
    // 1/5/26 for a row that Add puts on 3/2, which tells the schedule's values from the row's.
    ScheduleBuilder plan;
    for (int id = 1; id <= kEvent; ++id) plan.Task(id, "Task", 1);
    return plan;
}

Date March(int day) {
    return MakeDate(2026, 3, day);
}

// The tests fill in the event and the paths by hand, run the chart code on Job() and compare the
// saved file, read back. The schedule behind them serves only the columns, so a row's dates and
// links may be anything a test needs.
class MasterChartTest : public testing::Test, protected ChartRig {
protected:
    // By status date, a row's Progress adds no symbol; tests that want the progress symbol switch
    // to a number field.
    MasterChartTest() : ChartRig(AnyTasks()) { settings.ProgressType = kStatusDate; }

    // From one day of March to another.
    PathRow& Add(int path, std::int32_t id, const std::string& name, int start, int finish,
                 const std::string& successors = "") {
        // NumPaths follows the highest path used, so adding to paths 2 and 4 leaves 1 and 3
        // counted but without rows. Successors are a list such as "12,5SS+2 days,20FF". The
        // returned reference is to the row inside the path, for setting its progress or appended
        // text before more rows are added.
        paths.NumPaths = std::max(paths.NumPaths, path);
        return paths[path].rows.emplace_back(
            PathRow{.TaskID = id,
                    .UniqueID = id,
                    .TaskName = name,
                    .StartText = DayTextOf(platform.regional, March(start)),
                    .FinishText = DayTextOf(platform.regional, March(finish)),
                    .SuccessorUIDs = successors});
    }

    // Adds the event as a row of path 1, as a real path would hold it. The chart draws the event's
    // line from the event itself, so tests that leave this out still get that line.
    void AddEvent() { Add(1, kEvent, "Gate", 20, 20); }

    // Built anew for each use, so that changes a test makes to the event or the paths between two
    // drawings are seen.
    ChartJob Job() {
        return {context, platform.clock, link.App(), event, paths, {context, "Gate", ".mlf"}};
    }

    // Returns the chart as saved, so a check covers the drawing and the saving together.
    Document Draw(std::string_view lines_per_page = "0") {
        CreateMasterChart(Job(), lines_per_page);
        return Saved("GATE Master");
    }

    // Start, finish and target fall on one day, which gives a plain milestone. Tests move the
    // start to get a bar and the target to change the order of the symbols.
    TaggedEvent event{.MilestoneName = "Gate",
                      .id = kEvent,
                      .unique_id = kEvent,
                      .start = March(20),
                      .finish = March(20),
                      .TargetDate = March(20)};
    Paths paths{.NumPaths = 1};
};

TEST_F(MasterChartTest, ConnectsTasksByTheirIDsAndNotByTheirNames) {
    Add(1, 1, "Test", 2, 4, "2");
    Add(1, 2, "Test", 5, 9, "3");
    Add(1, 3, "Gate", 10, 20, "40");
    AddEvent();
    Add(2, 4, "Marked (T)", 10, 11);
    // A branch or merge holds the task's Unique ID, its path and the link type: path 2 leaves task
    // 2 of path 1 and runs into task 3 of path 1.
    paths[2].branch = {2, 1, ""};
    paths[2].merge = {3, 1, "FS"};
    Add(3, 5, "Third", 12, 12);
    paths[3].branch = {4, 2, "SS"};
    paths[3].merge = {3, 1, "FF"};

    EXPECT_THAT(Symbols(Draw()), ElementsAre("2: 1@3/2 'Test' =1>2, 2@3/4 |1>3.1",
                                             "3: 1@3/5 'Test' =1>2, 2@3/9 |1>4.1 |2>8.1",
                                             "4: 1@3/10 'Gate' =1>2, 2@3/20 |1>6.2",
                                             "6: 17@3/20 'Gate' =9>2, 18@3/20",
                                             "8: 3@3/10 'Marked (T)' =2>2 |3>9.1, 4@3/11 |2>4.1",
                                             "9: 13@3/12 'Third' |3>4.1"));
}

TEST_F(MasterChartTest, LeadsThePathsToTheProjectedFinishOfAnEarlyEvent) {
    event.TargetDate = March(21);
    event.start = March(18);
    // Keeps the event a milestone although it starts before it finishes; the next test leaves this
    // off and gets a bar.
    settings.OptTaskMS = true;
    Add(1, 1, "First", 2, 9, "40FF");
    AddEvent();
    Add(2, 2, "Second", 2, 5);
    paths[2].merge = {kEvent, 1, "FF"};

    // Links to a milestone event lead to symbol 18, its projected finish. Sorting by date puts 18
    // on 3/20 before the target 17 on 3/21, so here that is 4.1; when both dates are equal, 18
    // comes second and the links lead to symbol 2.
    EXPECT_THAT(Symbols(Draw()), ElementsAre("2: 1@3/2 'First' =1>2, 2@3/9 |1>4.1",
                                             "4: 18@3/20 =9>2, 17@3/21 'Gate'",
                                             "6: 3@3/2 'Second' =2>2, 4@3/5 |2>4.1"));
}

TEST_F(MasterChartTest, LeadsThePathsToTheStartOfAnEventsBarThatEndsBeforeItsTarget) {
    event.start = March(18);
    event.TargetDate = March(25);
    Add(1, 1, "First", 2, 9, "40");
    AddEvent();
    Add(2, 2, "Second", 2, 5);
    paths[2].merge = {kEvent, 1, "FF"};

    // The event's bar takes symbols 1 and 2 and the target comes third, joined back to the bar's
    // finish. Both links lead to the bar's start, though path 2 merges with FF.
    EXPECT_THAT(Symbols(Draw()), ElementsAre("2: 1@3/2 'First' =1>2, 2@3/9 |1>4.1",
                                             "4: 3@3/18 =1>2, 4@3/20 '3/20', 17@3/25 'Gate' =9>2",
                                             "6: 3@3/2 'Second' =2>2, 4@3/5 |2>4.1"));
}

TEST_F(MasterChartTest, BranchesFromTheEventToASymbolThatTheLineHas) {
    Add(1, 1, "First", 2, 9, "40");
    Add(2, 2, "Milestone", 21, 21);
    Add(3, 3, "Bar", 21, 25);
    paths[2].branch = paths[3].branch = {kEvent, 1, ""};

    EXPECT_THAT(Symbols(Draw()),
                testing::Contains("4: 17@3/20 'Gate' =9>2 |2>6.1 |3>7.2, 18@3/20"));
}

TEST_F(MasterChartTest, KeepsATargetBeforeEveryStartInViewBesideTheEventsBar) {
    event.start = March(18);
    event.TargetDate = MakeDate(2025, 9, 1);
    Add(1, 1, "First", 2, 9, "40");

    const Document master = Draw();
    // The target stays the third symbol although it is the earliest, because the bar's ends hold
    // places 1 and 2, where the links lead. The range still has to begin before it.
    EXPECT_EQ(master.SymbolAt(4, 3).date, event.TargetDate);
    EXPECT_LT(master.start_date, event.TargetDate);
}

TEST_F(MasterChartTest, SurvivesAnUnknownLinkFromAMilestoneAndAnEventAmidThePath) {
    // Task 1 names 7 as its successor, while the next row is task 2. The two are joined all the
    // same, and the message names task 2.
    Add(1, 1, "Start", 2, 2, "7");
    Add(1, 2, "Middle", 3, 9, "3SS");
    AddEvent();
    Add(1, 3, "Last", 4, 20, "40");

    EXPECT_THAT(Symbols(Draw()),
                ElementsAre("2: 11@3/2 'Start' |1>3.1", "3: 1@3/3 'Middle' =1>2 |1>4.1, 2@3/9",
                            "4: 1@3/4 'Last' =1>2, 2@3/20 |1>6.2", testing::StartsWith("6: 17@")));
    EXPECT_THAT(feedback.messages, ElementsAre("Unable to determine the connection type for 2."));
}

TEST_F(MasterChartTest, ShowsTheEventsValuesOnlyOnItsOwnLine) {
    // The template's columns show UniqueID, Start and Finish.
    Add(1, 1, "First", 2, 4, "2");
    Add(1, 2, "Last", 5, 9, "40");
    AddEvent();
    const Document master = Draw();
    EXPECT_THAT(master.lines[3].cells, IsEmpty());  // above the event
    EXPECT_THAT(Cells(master), ElementsAre(testing::StartsWith("1|"), testing::StartsWith("2|"),
                                           testing::StartsWith("40")));
}

TEST_F(MasterChartTest, ChartsPathsWithoutRows) {
    settings.OptPD = true;
    // A contract date gets a line of its own, two below the event, which pushes the other paths
    // down by two.
    event.ContractDate = March(1);
    Add(2, 2, "Second", 2, 5);
    Add(4, 4, "Fourth", 2, 5);
    CreateItemizedLists(Job());
    CreateMasterDescriptions(Job());

    EXPECT_THAT(Symbols(Draw()),
                ElementsAre("3: 17@3/20 'Gate' =9>2, 18@3/20", "5: 19@3/1",
                            "7: 3@3/2 'Second' =2>2, 4@3/5", "8: 7@3/2 'Fourth' =4>2, 8@3/5"));
    // A path without rows still gets its list, with nothing between the brackets.
    EXPECT_THAT(Titles(Saved("GATE Path3 Desc")), ElementsAre("Keldrin 3 for Gate is ()", "", ""));
    EXPECT_THAT(feedback.errors, IsEmpty());
    EXPECT_THAT(feedback.messages,
                ElementsAre("Unable to determine Path 2 connection with Path 1",
                            "Unable to determine Path 3 connection with previous paths",
                            "Unable to determine Path 4 connection with previous paths"));
}

TEST_F(MasterChartTest, ShowsProgressAndAppendedValuesAsTheProfileAsks) {
    settings.PercCompText = true;
    settings.AppendField = "Text2";
    // A header of blanks counts as none: the text is 'Ann' and not a header, a colon and 'Ann'.
    settings.AppendHeader = "  ";
    PathRow& row = Add(1, 1, "Work", 2, 9, "40");
    row.AppendText = "Ann";
    row.Progress = 12.5;
    EXPECT_EQ(Symbols(Draw())[0], "2: 1@3/2 'Work' =10>2, 2@3/9 'Ann' |1>4.2");

    settings.ProgressType = "Number1";
    const Document master = Draw();
    // The progress symbol 16 is put a day before the finish whatever the percentage: 12.5 here and
    // 40 in the next test both give 3/8. As the bar's last symbol it also takes over the link to
    // the event.
    EXPECT_EQ(Symbols(master)[0], "2: 1@3/2 'Work - (12.5%)' =10>2, 2@3/9 'Ann', 16@3/8 |1>4.2");
    EXPECT_EQ(master.legend.at(7).text, "With appended value");
}

TEST_F(MasterChartTest, SetsUpEachSymbolOfARowInItsOwnOrder) {
    // Must come before Draw, since only calls made from here on are recorded.
    RecordChartCalls();
    settings.OptPD = true;
    settings.ProgressType = "Number1";
    settings.AppendHeader = "Owner";
    PathRow& bar = Add(1, 1, "Work", 2, 9, "2");
    bar.AppendText = "Ann";
    bar.Progress = 40;
    Add(1, 2, "Check", 10, 10, "40").AppendText = "Bo";
    AddEvent();
    Add(2, 3, "Other", 2, 5).Progress = 0;
    Draw();

    const std::vector<ChartCall> calls = DrawingOfMaster(chart_calls);
    // In these records "+1@" adds a symbol of type 1, a question mark is a read, and the number
    // before a dot is the symbol's place on the line. The order matters because calls address
    // symbols by place: a symbol has to be added before its own settings.
    EXPECT_THAT(
        CallsOnLine(calls, 2),
        ElementsAre("cell 1=1", "cell 2=Mon 1/5/26", "cell 3=Mon 1/5/26", "+1@3/2/2026",
                    "1.SymbolText?", "1.SymbolText=Work", "1.SymbolHyperlink=GATE Path1 Desc",
                    "1.HorizontalConnectorType=10,0", "1.HorizontalConnection=2,0",
                    "1.VerticalConnectorType=1,0,0,0,0", "1.SymbolNotes=Work", "1.SymbolTag=Path 1",
                    "+2@3/9/2026", "2.SymbolNotes=Work", "2.SymbolTag=Path 1", "2.SymbolText?",
                    "2.SymbolText=Owner: Ann", "2.SymbolHyperlink=GATE Path1 Desc",
                    "2.VerticalConnectorType=1,0,0,0,0", "+16@3/8/2026",
                    "3.VerticalConnectorType=1,0,0,0,0", "percent=40", "count?",
                    // The link to the milestone leaves from the bar's last symbol.
                    "3.VerticalConnectionLineIndex=3", "3.VerticalConnectionSymbolIndex=1"));
    // A milestone has no second end to carry the appended text, so a second symbol 11 is added on
    // the same day for it. The link then leaves from this one, being the last.
    EXPECT_THAT(
        CallsOnLine(calls, 3),
        ElementsAre("cell 1=2", "cell 2=Mon 1/5/26", "cell 3=Mon 1/5/26", "+11@3/10/2026",
                    "1.SymbolNotes=Check", "1.SymbolTag=Path 1",
                    "1.SymbolHyperlink=GATE Path1 Desc", "1.VerticalConnectorType=1,0,0,0,0",
                    "1.SymbolText?", "1.SymbolText=Check", "+11@3/10/2026", "2.SymbolNotes=Check",
                    "2.SymbolTag=Path 1", "2.SymbolHyperlink=GATE Path1 Desc",
                    "2.VerticalConnectorType=1,0,0,0,0", "2.SymbolText=Owner: Bo",
                    "2.SymbolTextPosition=7", "count?", "2.VerticalConnectionLineIndex=5",
                    "2.VerticalConnectionSymbolIndex=2"));
    EXPECT_THAT(CallsOnLine(calls, 7), testing::Contains("3.VerticalConnectorType=2,0,0,0,0"));
}

TEST_F(MasterChartTest, SetsUpTheEventsSymbolsInTheirOrder) {
    settings.OptMD = settings.OptPD = true;
    Add(1, 1, "First", 2, 9, "40");
    struct Case {
        Date start, TargetDate;
        std::vector<std::string> calls;
    };
    // The settings of the target symbol while it is the first on its line, which the two milestone
    // cases share. The bar's case lists its calls in full, since there the target is third.
    const std::vector<std::string> target{
        "1.SymbolNotes=Gate", "1.SymbolTag=Path 1", "1.VerticalConnectorType=1,0,0,0,0",
        "1.SymbolText?",      "1.SymbolText=Gate",  "1.SymbolHyperlink=GATE Master Detail"};
    const auto with_target = [&](std::string added, std::vector<std::string> after) {
        std::vector<std::string> calls{std::move(added)};
        calls.insert(calls.end(), target.begin(), target.end());
        calls.insert(calls.end(), after.begin(), after.end());
        return calls;
    };
    // In the second case the sort puts 18 in place 1, so the calls after it reach the projected
    // finish and no longer the target. In the third the target is added 30 days after the finish,
    // 3/20 to 4/19, and gets its real date only at the end, which keeps it third even if that date
    // is earlier than the bar.
    const std::vector<Case> cases{
        // The target is joined to the projected finish before that is added.
        {March(20), March(20),
         with_target("+17@3/20/2026",
                     {"1.HorizontalConnectorType=9,0", "1.HorizontalConnection=2,0",
                      "+18@3/20/2026", "1.SymbolHyperlink=GATE Master Detail",
                      "1.VerticalConnectorType=1,0,0,0,0", "count?"})},
        {March(20), March(21),
         with_target("+17@3/21/2026",
                     {"+18@3/20/2026", "1.SymbolHyperlink=GATE Master Detail", "sort",
                      "1.HorizontalConnectorType=9,0", "1.HorizontalConnection=2,0",
                      "1.SymbolTag=Path 1", "1.VerticalConnectorType=1,0,0,0,0", "count?"})},
        {March(18),
         March(25),
         {"+3@3/18/2026",
          "1.HorizontalConnectorType=1,0",
          "1.HorizontalConnection=2,0",
          "1.VerticalConnectorType=2,0,0,0,0",
          "1.SymbolNotes=Gate",
          "1.SymbolTag=Path 1",
          "+4@3/20/2026",
          "2.SymbolNotes=Gate",
          "2.SymbolTag=Path 1",
          "2.SymbolText?",
          "2.SymbolText=3/20",
          "2.SymbolHyperlink=GATE Path1 Desc",
          "2.VerticalConnectorType=2,0,0,0,0",
          "+17@4/19/2026",
          "3.SymbolNotes=Gate",
          "3.SymbolTag=Path 1",
          "3.VerticalConnectorType=1,0,0,0,0",
          "3.SymbolText?",
          "3.SymbolText=Gate",
          "3.SymbolHyperlink=GATE Master Detail",
          "3.HorizontalConnectorType=9,0",
          "3.HorizontalConnection=2,0",
          "3.Date=3/25/2026",
          "count?"}}};
    RecordChartCalls();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.calls.front());
        event.start = expected.start;
        event.TargetDate = expected.TargetDate;
        Draw();
        std::vector<std::string> calls = CallsOnLine(DrawingOfMaster(chart_calls), 4);
        // The cells do not depend on the dates being varied, so only calls on symbols are
        // compared.
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("cell "); });
        EXPECT_THAT(calls, testing::ElementsAreArray(expected.calls));
    }
}

TEST_F(MasterChartTest, GivesTheNameColumnOfAListTheWidthOfEachHiddenColumn) {
    settings.OptPD = true;
    settings.CustCol2Name = "Owner";
    settings.CustCol1Name = "Package";
    Add(1, 1, "Work", 2, 9, "40");
    struct Case {
        std::string CustCol2Field, CustCol1Field;
        bool hidden3, hidden4;
        std::string heading3, heading4;
        double width6;
    };
    // The template's name column is 5.03 wide, and its custom columns have no heading.
    const std::vector<Case> cases{{"Text1", "Text2", false, false, "Owner", "Package", 5.03},
                                  {"", "Text2", true, false, "", "Package", 5.03 + 0.83},
                                  {"Text1", "", false, true, "Owner", "", 5.03 + 0.89},
                                  {"", "", true, true, "", "", 5.03 + 0.83 + 0.89}};
    for (const Case& expected : cases) {
        settings.CustCol2Field = expected.CustCol2Field;
        settings.CustCol1Field = expected.CustCol1Field;
        // Each case writes the list again under the same name, so Saved returns the one just made.
        CreateItemizedLists(Job());
        const Document list = Saved("GATE Path1 Desc");
        const auto column = [&](int number) {
            return *std::ranges::find(list.columns, number, &standin::milestones::Column::number);
        };
        SCOPED_TRACE(expected.CustCol2Field + "|" + expected.CustCol1Field);
        EXPECT_EQ(column(3).hidden, expected.hidden3);
        EXPECT_EQ(column(4).hidden, expected.hidden4);
        EXPECT_EQ(column(3).heading, expected.heading3);
        EXPECT_EQ(column(4).heading, expected.heading4);
        EXPECT_DOUBLE_EQ(column(6).width, expected.width6);
    }
}

TEST_F(MasterChartTest, SizesThePageByTheProfile) {
    for (int id = 1; id <= 12; ++id) Add(1, id, "Task", 2, 3, std::to_string(id + 1) + ",40");
    // A number above the chart's 15 lines is cut to 15, and one that is not positive after
    // rounding means all lines. Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 0.5
    // gives 0 and so 15.
    const std::vector<std::pair<std::string, int>> cases{{"0", 15},   {"", 15},   {"20", 15},
                                                         {"10", 10},  {"1.5", 2}, {"2.5", 2},
                                                         {"0.5", 15}, {"-3", 15}};
    for (const auto& [text, lines] : cases) {
        // The previous round left a contract date set. With one, the page grows by its two lines
        // even when the profile asks for fewer than the chart has: 10 becomes 12.
        event.ContractDate.reset();
        EXPECT_EQ(Draw(text).lines_per_page, lines) << text;
        event.ContractDate = March(25);
        EXPECT_EQ(Draw(text).lines_per_page, lines + 2) << text;
    }
    EXPECT_THROW(Draw("many"), Error);
}

TEST_F(MasterChartTest, WidensTheRangeByMonthsUntilTheTextsFit) {
    // 160 days, so a day to a character: the name needs two months, and one more is spare.
    event.TargetDate = MakeDate(2026, 8, 9);
    event.MilestoneName = "";
    Add(1, 1, std::string(30, 'n'), 2, 9, "40");
    const Document master = Draw();
    // The dates themselves span 3/2 to 8/9. The start goes back two months for the name and one to
    // spare, to 12/2; the end gets only the spare month, to 9/9.
    EXPECT_EQ(master.start_date, MakeDate(2025, 12, 2));
    EXPECT_EQ(master.end_date, MakeDate(2026, 9, 9));
}

TEST_F(MasterChartTest, KeepsTheRangeInBoundsWhenNoNameCanFit) {
    // Names of 255 characters ask for more room with each month added, so the widening needs a
    // limit of its own. From March 2026 it has to stop within 26 months.
    for (int id = 1; id < kEvent; ++id) {
        Add(1, id, std::string(255, 'n'), 2, 3, std::to_string(id + 1));
    }
    EXPECT_GT(Draw().start_date, MakeDate(2024, 1, 1));
}

TEST_F(MasterChartTest, FindsTheLinkTypeInTheListOfSuccessors) {
    // The arguments 3 and 4 come back as the finish ends of the two tasks, and 1 stands for a
    // start: FS gives {3, 1}, FF {3, 4} and SF {1, 4}. An entry counts only if its whole number is
    // 5, so 15SS and 55FF are passed over, as is the unknown type in 5XX.
    const std::vector<std::pair<std::string, ConnectorEnds>> cases{
        {"12,5SS+2 days,20FF", {1, 1}}, {"5FF", {3, 4}},    {"5SF-1 day", {1, 4}},
        {"5FS+2 days", {3, 1}},         {"15SS,5", {3, 1}}, {"5XX,55FF,5SS", {1, 1}}};
    for (const auto& [list, ends] : cases) {
        EXPECT_EQ(getRelTypeConn(feedback, 3, 4, 5, list), ends) << list;
    }
    EXPECT_THAT(feedback.messages, IsEmpty());
    EXPECT_EQ(getRelTypeConn(feedback, 3, 4, 5, ""), (ConnectorEnds{2, 1}));
}

// Unknown names give 0, which cannot be mistaken for a field because the constants start at
// 0xB400000. A name has to be written without its blanks: "Physical%Complete" is found and "Actual
// Cost" is not.
TEST(GetFieldConstant, KnowsFieldsInAnyCaseButWithoutBlanks) {
    EXPECT_EQ(GetFieldConstant("work"), 0xB400000);
    EXPECT_EQ(GetFieldConstant("TEXT11"), 0xB400000 + 317);
    EXPECT_EQ(GetFieldConstant("Physical%Complete"), 0xB400000 + 1119);
    for (const char* unknown : {"", "Actual Cost", "Milestone"}) {
        EXPECT_EQ(GetFieldConstant(unknown), 0) << unknown;
    }
}

}  // namespace
}  // namespace keldrin::test
