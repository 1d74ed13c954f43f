// Whole events, from the schedule to the saved documents.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/charts/chart_text.h"
#include "tests/charts/five_paths.h"
#include "tests/support/fault_sweep.h"

namespace keldrin::test {
namespace {

using standin::milestones::Column;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Lists the saved charts by name without the four characters of ".mlf"; other files in the folder,
// such as the SVG, are left out by the pattern.
std::vector<std::string> DocumentsOf(const ChartRig& rig) {
    std::vector<std::string> names;
    for (const FileEntry& file : rig.platform.files.List("C:\\Charts", "*.mlf")) {
        names.push_back(file.name.substr(0, file.name.size() - 4));
    }
    return names;
}

// Columns are found by their number, not by their place in the list. The number must exist in the
// document, because the search result is dereferenced directly.
Column ColumnOf(const Document& document, int number) {
    return *std::ranges::find(document.columns, number, &Column::number);
}

// The smallest plan that gives a chart: one task of five days and the event after it. The event is
// the task added last, so a caller's next After or Constrain applies to it.
ScheduleBuilder OneTask(const std::string& name = "Work", const std::string& event = "Gate") {
    ScheduleBuilder plan;
    plan.Task(1, name, 5).Deadline(MakeDate(2026, 6, 1, 17));
    plan.Milestone(kGate, event).After(1).Field("Text1", "GATE");
    plan.Constrain(Constraint::FinishNoLaterThan, MakeDate(2026, 2, 2, 12));
    return plan;
}

// Charts the five-path plan once for each test, with every option on. The rig is a base class, so
// the tests use its members, such as Saved, feedback and chart_calls, as their own.
class FivePathsTest : public testing::Test, protected ChartRig {
protected:
    // The options and the recording have to be in place before Chart runs, since chart_calls would
    // otherwise miss what the tests look for. A failed run is reported here, ahead of the failures
    // that follow from it in the test body.
    FivePathsTest() : ChartRig(FivePaths()) {
        AskForEverything(*this);
        RecordChartCalls();
        EXPECT_TRUE(Chart(Prepare(kGate)));
        EXPECT_THAT(feedback.errors, IsEmpty());
        EXPECT_THAT(feedback.messages, IsEmpty());
    }
};

TEST_F(FivePathsTest, SavesSevenDocumentsAndLeavesTheMasterOpen) {
    EXPECT_THAT(DocumentsOf(*this),
                UnorderedElementsAre("GATE Path1 Desc", "GATE Path2 Desc", "GATE Path3 Desc",
                                     "GATE Path4 Desc", "GATE Path5 Desc", "GATE Master Detail",
                                     "GATE Master"));
    // Earlier statuses are of no interest here, so the search starts at the last one before the
    // seven documents.
    auto status = std::ranges::find(feedback.statuses, "Determining Path Connections...");
    // That status and the seven after it make eight. If it is not found the difference is 0, and
    // the test ends before it forms iterators past the end.
    ASSERT_GE(feedback.statuses.end() - status, 8);
    EXPECT_THAT(
        std::vector(status + 1, status + 8),
        ElementsAre("Creating Itemized List For Path 1 ", "Creating Itemized List For Path 2",
                    "Creating Itemized List For Path 3", "Creating Itemized List For Path 4",
                    "Creating Itemized List For Path 5", "Creating Master Descriptions",
                    "Creating Master Chart"));
    EXPECT_EQ(platform.clock.slept, std::chrono::seconds(7));
    ASSERT_TRUE(link.IsHeld());
    // The open document is the master: its last line with symbols is 19, as the drawing test below
    // shows.
    EXPECT_EQ(link.App().GetNumberOfLines(), 19);
}

// The event is needed on Tuesday, March 10 and projected for Tuesday, March 17, which makes five
// working days late. The title has to keep this figure and both dates.
TEST_F(FivePathsTest, ListsPathOneWithTheEventAsLateAsItIs) {
    const Document list = Saved("GATE Path1 Desc");
    EXPECT_THAT(Titles(list), ElementsAre("Keldrin 1 for Gate review is (-5 days)",
                                          "Commission needed : 3/10/2026, Projected : 3/17/2026",
                                          "Immediate cause is Design"));
    // Rows are ordered by finish date, not by task number or start. Cells leaves out what was not
    // written, so a row without a package has five texts instead of six.
    EXPECT_THAT(Cells(list), ElementsAre("1/16/2026|1/5/2026|10|Design|10 days",
                                         "2/13/2026|1/19/2026|WP1|11|Build frame|20 days",
                                         "2/27/2026|1/26/2026|12|Wire frame|25 days",
                                         "3/3/2026|2/25/2026|WP2|13|Inspect|5 days",
                                         "3/3/2026|3/3/2026|14|Shipped|0 days",
                                         "3/17/2026|3/17/2026|99|Gate review|0 days",
                                         "3/17/2026|3/4/2026|15|Commission|10 days"));
    EXPECT_EQ(list.lines_per_page, 7);
    EXPECT_TRUE(ColumnOf(list, 3).hidden);
    EXPECT_EQ(ColumnOf(list, 4).heading, "Package");
    EXPECT_DOUBLE_EQ(ColumnOf(list, 6).width, 5.03 + 0.83);
}

// The closing row carries the number of the path that its task belongs to, which need not be path
// 1: path 4 runs into Install pump of path 2. That row shows the task's own dates and plain name
// behind the mark.
TEST_F(FivePathsTest, EndsEachLaterListWithTheTaskThatItRunsInto) {
    EXPECT_THAT(Cells(Saved("GATE Path2 Desc")),
                ElementsAre("1/28/2026|1/19/2026|20|Order pump|8 days",
                            "2/20/2026|1/29/2026|21|Install pump|17 days",
                            "3/3/2026|2/25/2026|WP2|13|* Path 1 * Inspect|5 days"));
    EXPECT_THAT(Cells(Saved("GATE Path3 Desc")),
                ElementsAre("2/11/2026|1/22/2026|30|Write manual|15 days",
                            "3/11/2026|2/26/2026|31|Train crew|10 days",
                            "3/17/2026|3/17/2026|99|* Path 1 * Gate review|0 days"));
    EXPECT_THAT(Cells(Saved("GATE Path4 Desc")),
                ElementsAre("1/8/2026|1/5/2026|41|Survey site (T)|4 days",
                            "1/21/2026|1/14/2026|40|Pour plinth|6 days",
                            "2/20/2026|1/29/2026|21|* Path 2 * Install pump|17 days"));
    const Document last = Saved("GATE Path5 Desc");
    EXPECT_THAT(Cells(last), ElementsAre("2/16/2026|1/29/2026|50|Test software|13 days",
                                         "2/27/2026|1/26/2026|12|* Path 1 * Wire frame|25 days"));
    EXPECT_THAT(Titles(last), ElementsAre("Keldrin 5 for Gate review is (4 days)",
                                          "Test software needed : 2/20/2026, Projected : 2/16/2026",
                                          "Immediate cause is Test software"));
    // Two rows still get a page of four lines, while the seven rows of path 1 get exactly seven.
    EXPECT_EQ(last.lines_per_page, 4);
}

// The sentence takes its dates from the last of the path's own tasks and its cause from the first.
// For path 2 these are Install pump and Order pump; path 5 has a single task, which serves as
// both. The task it runs into is not mentioned.
TEST_F(FivePathsTest, DescribesEachPathInOneSentence) {
    const Document description = Saved("GATE Master Detail");
    EXPECT_THAT(Titles(description),
                ElementsAre("TOP 5 SCHEDULE PROBLEMS FOR 99", "Gate review", ""));
    EXPECT_THAT(Cells(description),
                ElementsAre("-5 days|1.|PROBLEM: COMMISSION NEEDED : 3/10/2026, PROJECTED : "
                            "3/17/2026. IMMEDIATE CAUSE IS DESIGN",
                            "-3 days|2.|PROBLEM: INSTALL PUMP NEEDED : 2/17/2026, PROJECTED : "
                            "2/20/2026. IMMEDIATE CAUSE IS ORDER PUMP",
                            "-1 day|3.|PROBLEM: TRAIN CREW NEEDED : 3/10/2026, PROJECTED : "
                            "3/11/2026. IMMEDIATE CAUSE IS WRITE MANUAL",
                            "2 days|4.|PROBLEM: POUR PLINTH NEEDED : 1/23/2026, PROJECTED : "
                            "1/21/2026. IMMEDIATE CAUSE IS SURVEY SITE (T)",
                            "4 days|5.|PROBLEM: TEST SOFTWARE NEEDED : 2/20/2026, PROJECTED : "
                            "2/16/2026. IMMEDIATE CAUSE IS TEST SOFTWARE"));
}

TEST_F(FivePathsTest, DrawsAndConnectsAllPathsOnTheMaster) {
    EXPECT_THAT(
        Symbols(Saved("GATE Master")),
        ElementsAre("2: 1@1/5 'Design' =10>2, 2@1/16 'Owner: Ann', 16@1/15 |1>3.1 |2>13.1",
                    "3: 1@1/19 '(WP1) Build frame' =1>2 |1>4.1 |3>15.1, 2@2/13, 16@2/12",
                    "4: 1@1/26 'Wire frame' =1>2, 2@2/27, 16@2/26 |1>5.3",
                    "5: 1@2/25 '(WP2) Inspect' =1>2, 2@3/3, 16@3/2 |1>6.1",
                    "6: 11@3/3 'Shipped', 11@3/3 'Owner: Bo' |1>7.1",
                    "7: 1@3/4 'Commission' =1>2, 2@3/17, 16@3/16 |1>9.2",
                    "9: 17@3/10 'Gate review' =9>2, 18@3/17", "11: 19@3/31 'Contract delivery'",
                    "13: 3@1/19 'Order pump' =2>2, 4@1/28, 16@1/27 |2>14.1 |5>19.1",
                    "14: 3@1/29 'Install pump' =2>2, 4@2/20, 16@2/19 |2>5.1",
                    "15: 5@1/22 'Write manual' =3>2 |3>16.3, 6@2/11, 16@2/10",
                    "16: 5@2/26 'Train crew' =3>2, 6@3/11, 16@3/10 |3>9.2",
                    "17: 7@1/5 'Survey site (T)' =4>2, 8@1/8, 16@1/7 |4>18.1",
                    "18: 7@1/14 'Pour plinth' =4>2, 8@1/21, 16@1/20 |4>14.1",
                    "19: 9@1/29 'Test software' =5>2, 10@2/16, 16@2/15 |5>4.3"));
}

TEST_F(FivePathsTest, ConnectsEachLaterPathAsSoonAsItsLinesAreDrawn) {
    // The lines of the later paths as they are drawn, and what is set in the slots of paths 2 to 5.
    std::vector<std::string> calls;
    for (const std::string& call : LineCalls(DrawingOfMaster(chart_calls))) {
        // LineCalls writes a slot in brackets only when it is not 1, so ")=" picks the slots of
        // the later paths. Links inside a path, such as 13 to 14, do not show up. The number is
        // parsed only for count queries, from the line number that they begin with.
        if ((call.ends_with(": count?") && std::stoi(call) >= 13) || Contains(call, ")=")) {
            calls.push_back(call);
        }
    }
    EXPECT_THAT(
        calls,
        ElementsAre(
            // From the finish of Design, whose last symbol is its progress.
            "13: count?", "2: 3.VerticalConnectorType(2)=2",
            "2: 3.VerticalConnectionLineIndex(2)=13", "2: 3.VerticalConnectionSymbolIndex(2)=1",
            "14: count?",
            // From a bar into a task, the symbol comes first.
            "14: 3.VerticalConnectionSymbolIndex(2)=1", "14: 3.VerticalConnectorType(2)=2",
            "14: 3.VerticalConnectionLineIndex(2)=5", "15: count?",
            "3: 1.VerticalConnectorType(3)=3", "3: 1.VerticalConnectionLineIndex(3)=15",
            "3: 1.VerticalConnectionSymbolIndex(3)=1", "16: count?",
            // Into the event, the symbol comes last.
            "16: 3.VerticalConnectorType(3)=3", "16: 3.VerticalConnectionLineIndex(3)=9",
            "16: 3.VerticalConnectionSymbolIndex(3)=2", "17: count?", "18: count?",
            "18: 3.VerticalConnectionSymbolIndex(4)=1", "18: 3.VerticalConnectorType(4)=4",
            "18: 3.VerticalConnectionLineIndex(4)=14", "19: count?",
            "13: 3.VerticalConnectorType(5)=5", "13: 3.VerticalConnectionLineIndex(5)=19",
            "13: 3.VerticalConnectionSymbolIndex(5)=1", "19: 3.VerticalConnectionSymbolIndex(5)=3",
            "19: 3.VerticalConnectorType(5)=5", "19: 3.VerticalConnectionLineIndex(5)=4"));
}

TEST_F(FivePathsTest, FramesTheMasterAndLinksItToTheOtherDocuments) {
    const Document master = Saved("GATE Master");
    EXPECT_THAT(Titles(master), ElementsAre("Keldrins 1-5 to", "Gate review", ""));
    EXPECT_EQ(master.current_date, MakeDate(2026, 1, 9));
    // The range reaches well beyond the first bar on January 5 and the contract date on March 31.
    EXPECT_EQ(master.start_date, MakeDate(2025, 11, 5));
    EXPECT_EQ(master.end_date, MakeDate(2026, 5, 30));
    EXPECT_EQ(master.lines_per_page, 14 + 5 + 2 + 2);
    EXPECT_EQ(master.lines[1].percent_complete, 50);

    // The last three values repeat what the lines of path 2 are drawn with: start symbol 3,
    // connector 2 and finish symbol 4.
    EXPECT_THAT(master.legend.at(2), testing::FieldsAre("Path 2", "-3 days", 3, 2, 4));
    EXPECT_THAT(master.legend.at(7), testing::FieldsAre("Owner", "", 9, 15, 10));

    const auto& survey = master.SymbolAt(17, 2);
    EXPECT_EQ(survey.tag, "Path 4");
    EXPECT_EQ(survey.notes, "Survey site (T)");
    EXPECT_EQ(survey.hyperlink, "C:\\Charts\\GATE Path4 Desc.mlf");
    EXPECT_EQ(master.SymbolAt(9, 1).hyperlink, "C:\\Charts\\GATE Master Detail.mlf");

    // The template tags its columns UniqueID, Start and Finish.
    EXPECT_EQ(master.lines[12].cells.at(1), "20");
    // The master writes the year with two digits, the lists with four.
    EXPECT_EQ(master.lines[12].cells.at(3), "1/28/26");
    EXPECT_EQ(master.lines[8].cells.at(3), "3/17/26");
    // The contract date belongs to no task.
    EXPECT_THAT(master.lines[10].cells, IsEmpty());
}

// No option is set, so there is no list or description to link to, and the hyperlinks have to stay
// empty. With one path the title carries no range of numbers.
TEST(CreateCharts, MakesOnlyTheMasterUnlessAskedForMore) {
    ChartRig rig(OneTask());
    EXPECT_TRUE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(DocumentsOf(rig), ElementsAre("GATE Master"));
    const Document master = rig.Saved("GATE Master");
    EXPECT_EQ(master.title1, "Keldrin to");
    EXPECT_EQ(master.current_date, std::nullopt);
    EXPECT_EQ(master.SymbolAt(2, 1).hyperlink + master.SymbolAt(4, 2).hyperlink, "");
    EXPECT_FALSE(master.legend.contains(2) || master.legend.contains(7));
}

// Work fills January 5 to 16 and Review January 19 to 21, a week past the target of January 14.
// The bar has to keep the dates of the 19th and 21st, with the target as a symbol of its own
// beside it.
TEST(CreateCharts, ShowsALateEventsBarWhereItWasBeforeThePin) {
    ScheduleBuilder plan;
    plan.Task(1, "Work", 10).Task(kGate, "Review", 3).After(1);
    ChartRig rig(plan);
    rig.settings.TargetDateText = "1/14/2026";
    rig.settings.OptPD = true;
    EXPECT_TRUE(rig.Chart(rig.Prepare(kGate)));

    const Document master = rig.Saved("GATE Master");
    EXPECT_THAT(Symbols(master),
                ElementsAre("2: 1@1/5 'Work' =1>2, 2@1/16, 16@1/15 |1>4.2",
                            "4: 3@1/19 =1>2, 4@1/21 '1/21', 17@1/14 'Review' =9>2"));
    // No description was asked for, so the event links to the list of path 1 instead.
    EXPECT_EQ(master.SymbolAt(4, 2).hyperlink, "C:\\Charts\\GATE Path1 Desc.mlf");
    EXPECT_DOUBLE_EQ(ColumnOf(rig.Saved("GATE Path1 Desc"), 6).width, 5.03 + 0.83 + 0.89);
}

// Names are cut by characters, not bytes. The repeated é takes more than one byte in UTF-8, so a
// cut at a byte count could leave half a character at the end of a title.
TEST(CreateCharts, KeepsOddNamesIntactAndCutsThemBetweenCharacters) {
    std::string task = "\"<Ü>\" & ";
    while (Length(task) < 120) task += "é";
    const std::string event = "Prüfung <\"3\">";
    ChartRig rig(OneTask(task, event + task));
    rig.settings.OptPD = true;
    // The file name loses the nine characters that Windows does not allow in one, and the rest is
    // put in capitals, including the é. The dot and the space stay.
    EXPECT_TRUE(rig.Chart(rig.Prepare(kGate), "é\\a/b:c*d?e\"f<g>h|i. j"));

    const Document list = rig.Saved("ÉABCDEFGHI. J Path1 Desc");
    EXPECT_EQ(list.title1, Left("Keldrin 1 for " + event + task, 97));
    EXPECT_THAT(list.title2, StartsWith(std::string(Left(event + task, 44)) + " needed : "));
    // The words before the name take 19 characters, which leaves 78 of the task's 120; the cut
    // therefore falls among the é.
    EXPECT_EQ(Length(list.title3), 97);
    EXPECT_THAT(list.title3, testing::EndsWith("é"));
    // A symbol's text is not shortened, unlike the titles.
    EXPECT_EQ(rig.Saved("ÉABCDEFGHI. J Master").SymbolAt(2, 1).text, task);
    // In the SVG the angle brackets and the ampersand have to be escaped, while quotation marks in
    // text may stay.
    EXPECT_THAT(rig.platform.files.Read("C:\\Charts\\ÉABCDEFGHI. J Master.svg"),
                HasSubstr("\"&lt;Ü&gt;\" &amp;"));
}

// Task 2 has no link to the event but is overdue since 1990, so it comes ahead of everything on
// the event's path. This ends the whole run, not just this event, and the chart program is let go.
TEST(CreateCharts, StopsTheRunWhenTheEventIsNotOnPathOne) {
    ScheduleBuilder plan = OneTask();
    plan.Task(2, "Long overdue", 5).Constrain(Constraint::FinishNoLaterThan, MakeDate(1990, 1, 5));
    ChartRig rig(plan);
    EXPECT_FALSE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(rig.feedback.messages, ElementsAre(StartsWith("Terminating process.")));
    EXPECT_TRUE(rig.feedback.run.RunAborted);
    EXPECT_FALSE(rig.link.IsHeld());
}

// Again an unlinked task is the most overdue, but with a date in 2006 only this event is given up:
// RunAborted stays false and no document is left behind.
TEST(CreateCharts, GoesOnWithTheRunWhenTheFirstTaskLeadsNowhere) {
    ScheduleBuilder plan = OneTask();
    plan.Task(2, "Stray", 5).Constrain(Constraint::FinishNoLaterThan, MakeDate(2006, 12, 18, 17));
    ChartRig rig(plan);
    EXPECT_FALSE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(rig.feedback.messages, ElementsAre("No Keldrin Found for [99]"));
    EXPECT_FALSE(rig.feedback.run.RunAborted);
    EXPECT_THAT(DocumentsOf(rig), IsEmpty());
}

TEST(CreateCharts, GoesOnToTheMasterWhenItsDescriptionFails) {
    ChartRig rig(OneTask());
    rig.settings.OptMD = true;
    // Without its template the description cannot be made. The error is reported under the name of
    // the failing step, yet Chart still returns true because the master is saved.
    rig.platform.files.Remove("C:\\Templates\\KeldrinDesc.MTP");
    EXPECT_TRUE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(rig.feedback.errors, ElementsAre(StartsWith("CreateMasterDescriptions: ")));
    EXPECT_THAT(DocumentsOf(rig), ElementsAre("GATE Master"));
}

TEST(CreateCharts, KeepsTheSavedListsAndLetsGoOfTheProgramWhenTheMasterFails) {
    ChartRig rig(OneTask());
    rig.settings.OptPD = true;
    // A locked file of the same name makes saving the master fail, after the list of path 1 has
    // been saved.
    rig.platform.files.AddFile("C:\\Charts\\GATE Master.mlf").locked = true;
    std::string last_call;
    // The hook overwrites the name at each call, so after the run it holds the last one. It has to
    // be Close: the unsaved chart is closed before the program is released.
    rig.program->traffic->on_call = [&](auto, std::string_view member, bool) {
        last_call = member;
    };
    EXPECT_FALSE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(rig.feedback.errors, ElementsAre(StartsWith("Create_Charts: ")));
    EXPECT_EQ(rig.Saved("GATE Path1 Desc").title3, "Immediate cause is Work");
    EXPECT_EQ(last_call, "Close");
    // No object of the chart program may outlive the failed run, and the host's alerts have to be
    // on again.
    EXPECT_EQ(rig.program->traffic->live_objects, 0);
    EXPECT_TRUE(rig.host.GetOptions().display_alerts);
}

TEST(CreateCharts, LetsGoOfAProgramThatCannotEvenCloseTheFailedChart) {
    ChartRig rig(OneTask());
    // Save fails first and Close fails during the clean-up that follows. Only the first error may
    // be reported, and the second must not keep the link or the alerts from being reset.
    rig.program->traffic->on_call = [](auto, std::string_view member, bool) {
        if (member == "Save" || member == "Close") {
            throw Error(errors::kInternal, std::string(member));
        }
    };
    EXPECT_FALSE(rig.Chart(rig.Prepare(kGate)));

    EXPECT_THAT(rig.feedback.errors, ElementsAre("Create_Charts: Save"));
    EXPECT_FALSE(rig.link.IsHeld());
    EXPECT_TRUE(rig.host.GetOptions().display_alerts);
}

// Each round refuses a call and charts the event anew, so that every round needs a fresh rig. The
// plan has a second way to the event, through tasks 2 and 3, so that connections between paths are
// drawn as well.
TEST(CreateCharts, RestoresTheScheduleWhicheverCallOfTheChartProgramFails) {
    ScheduleBuilder plan = OneTask();
    // The first After still applies to the event, the last task of OneTask, and names task 3
    // before it is added.
    plan.After(3).Task(2, "Side", 1).After(1, LinkType::SS).Milestone(3, "Aside").After(2);
    for (FaultSweep sweep; sweep.Next();) {
        ChartRig rig(plan);
        AskForEverything(rig);
        // Prepared outside the sweep, so that only the calls made by Chart itself are refused.
        const EventRequest request = rig.Prepare(kGate);
        bool saved = false;
        sweep.Run(rig.host, *rig.program->traffic, [&] { saved = rig.Chart(request); });

        SCOPED_TRACE(sweep.Refused());
        // Whatever fails, the result has to agree with the disk and the link: true means that the
        // master is saved and still open, false that there is neither a file nor a held program.
        EXPECT_EQ(saved, rig.platform.files.PathExists("C:\\Charts\\GATE Master.mlf"));
        EXPECT_EQ(saved, rig.link.IsHeld());
        // Only the probe for a symbol's text may fail in silence.
        if (saved && sweep.Refused() == "Milestones.GetSymbolProperty") continue;
        // A refused call is reported once, not again by each caller on the way out, and a round
        // without a failure reports nothing.
        EXPECT_EQ(rig.feedback.errors.size(), sweep.Failed() ? 1 : 0);
    }
}

}  // namespace
}  // namespace keldrin::test
