#include "tests/standins/project_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Constraint;

class ProjectObjects : public ProjectFixture {
protected:
    // The rows are 50, 40, 30, a blank one, 20 and 10, so Unique IDs fall while row numbers rise
    // and the two cannot be confused. Design takes 5 to 9 January, Order the 5th and 6th, Build
    // the 12th to 14th. Done comes one elapsed day before Build ends, on the 13th at 17:00.
    ProjectObjects() {
        plan.Summary(50, "Phase");
        plan.Task(40, "Design", 5).Field("Text1", "b").Field("Number1", 2.5);
        plan.Task(30, "Order", 2).Field("Text1", "A").Deadline(Jan(7, 0)).EndSummary();
        plan.BlankRow();
        plan.Task(20, "Build", 3).After(40).After(30, LinkType::SS, Days(1.5));
        plan.Milestone(10, "Done").After(20, LinkType::FS, ElapsedDays(-1)).Field("Text1", "a");
        Open();
    }

    UniqueId Active() { return app.ActiveTask() ? app.ActiveTask()->UniqueID() : 0; }

    // Defining Mine again replaces the earlier filter. It is applied under another spelling, so
    // names must match regardless of case and of the ampersand that marks a menu key.
    std::vector<UniqueId> Filtered(const std::vector<FilterCondition>& conditions) {
        app.DefineFilter("Mine", conditions);
        app.FilterApply("&mine");
        return host.ShownTasks();
    }
};

TEST_F(ProjectObjects, FilterValuesAreReadInTheFieldsKind) {
    EXPECT_THAT(Filtered({{"Text1", "is greater than", "    "}}), ElementsAre(40, 30, 10));
    EXPECT_THAT(Filtered({{"Text1", "equals", "a"}}), ElementsAre(30, 10));
    EXPECT_THAT(Filtered({{"Name", "contains", "ES"}}), ElementsAre(40));
    EXPECT_THAT(Filtered({{"Number1", "does not equal", "0"}}), ElementsAre(40));
    EXPECT_THAT(Filtered({{"Deadline", "does not equal", "NA"}}), ElementsAre(30));
    // A date without a time matches the whole day: Design ends on the 9th at 17:00, and so does
    // its summary.
    EXPECT_THAT(Filtered({{"Finish", "equals", "1/9/26"}}), ElementsAre(50, 40));
    // All conditions must hold together. A bare 3 means days and 8 hrs equals one day, so Build
    // with 3 days passes. Design is too long, Done too short, and Order, which would fit with 2
    // days, is excluded by its Unique ID.
    EXPECT_THAT(Filtered({{"Duration", "is less than or equal to", "3"},
                          {"Duration", "is greater than", "8 hrs"},
                          {"Summary", "equals", "no"},
                          {"Unique ID", "does not equal", 30}}),
                ElementsAre(20));
    EXPECT_THAT([&] { Filtered({{"Total Slack", "equals", "soon"}}); }, FailsWith("duration"));

    EXPECT_THAT(Filtered({{"Text2", "does not equal", ""}}), IsEmpty());
    // The previous filter left no rows, so there is nothing to select.
    EXPECT_THROW(app.SelectedTasks(), Error);
}

TEST_F(ProjectObjects, OrderOutlivesAFilterAndEditsMoveNoRow) {
    app.SortByUniqueID();
    // This sort keeps the outline: 30 and 40 are ordered beneath their summary 50 instead of among
    // all rows.
    EXPECT_THAT(host.ShownTasks(), ElementsAre(10, 20, 50, 30, 40));
    app.SortFlat({"Text1", "Finish"});
    // A flat sort ignores the outline. Tasks without Text1 come first, 50 before 20 by finish; A
    // and a count as equal, so Order on the 6th precedes Done on the 13th; b is last.
    EXPECT_THAT(host.ShownTasks(), ElementsAre(50, 20, 30, 10, 40));
    EXPECT_THAT(Filtered({{"Text1", "does not equal", ""}}), ElementsAre(30, 10, 40));

    // The emptied task no longer meets the filter but stays in view, because a filter is evaluated
    // when it is applied and not after each edit.
    app.SetTaskField("Text1", "");
    app.SummaryTasksShow(false);
    EXPECT_THAT(host.ShownTasks(), ElementsAre(30, 10, 40));

    app.FilterApply("ALL TASKS");
    app.SortByID();
    app.SelectSheet();
    EXPECT_THAT(host.ShownTasks(), ElementsAre(40, 30, 20, 10));
    // The count includes the blank row, while All returns the four real tasks. A loop over Count
    // has to expect a gap.
    EXPECT_EQ(app.SelectedTasks().Count(), 5);
    EXPECT_EQ(app.SelectedTasks().All().size(), 4U);
}

TEST_F(ProjectObjects, TheActiveCellMovesAndFindComesRound) {
    app.SelectRow(3);
    // The selected row is the blank one, so there is no task to write to.
    EXPECT_EQ(Active(), 0);
    EXPECT_THROW(app.SetTaskField("Text1", "x"), Error);
    // The search starts below the blank row and finds 10, goes round to 30 near the top, and then
    // reaches 10 again. Case is ignored.
    for (const UniqueId next : {10, 30, 10}) {
        EXPECT_TRUE(app.Find("Text1", "A"));
        EXPECT_EQ(Active(), next);
    }
    // Row 4 is blank, the schedule has six rows, and the other texts are not row numbers. A failed
    // search must leave the active cell on task 10.
    for (const char* id : {"4", "0", "1.5", "7", "1e30"}) EXPECT_FALSE(app.Find("ID", id)) << id;
    EXPECT_EQ(Active(), 10);
    app.SelectRow(9);
    EXPECT_EQ(Active(), 0);
    EXPECT_TRUE(app.Find("Unique ID", "40"));

    // A field can be selected just when the current table has a column for it. The table defined
    // next supplies one, and the cell then read belongs to task 40, which the search above made
    // active.
    EXPECT_THAT([&] { app.SelectTaskField("Text1"); }, FailsWith("no column"));
    app.DefineTable("Mine", {{"ID", "ID"}, {"Text1", "Tag"}});
    app.TableApply("Mine");
    app.SelectTaskField("Text1");
    EXPECT_EQ(app.ActiveCellText(), "b");

    Filtered({{"Name", "equals", "Build"}});
    // Task 40 is hidden by the filter, so neither a search nor a jump to its row may reach it.
    EXPECT_FALSE(app.Find("Unique ID", "40"));
    EXPECT_THROW(app.EditGoTo(2), Error);
}

TEST_F(ProjectObjects, EachViewRemembersItsTable) {
    // The table is applied while the Gantt Chart is in view, so it belongs to that view and must
    // come back with it.
    app.TableApply("Tracking");
    app.ViewApply("Task Usage");
    EXPECT_EQ(app.ActiveProject().CurrentTable(), "Usage");
    app.ViewApply("&Gantt Chart");
    EXPECT_EQ(app.ActiveProject().CurrentTable(), "Tracking");
    EXPECT_EQ(app.ActiveProject().ScreenOfView("Resource Sheet"), 7);
}

TEST_F(ProjectObjects, ConstraintTypeAndDateAffectEachOther) {
    const Task task = TaskObject(30);
    const auto constraint = [&] {
        return std::pair(static_cast<Constraint>(task.ConstraintType().ToInteger()),
                         task.ConstraintDate());
    };
    // A date written to a task without a dated constraint also sets the type, to
    // StartNoEarlierThan. A missing time becomes the start of work for start constraints, 8:00,
    // and the end of work for finish constraints, 17:00.
    task.SetConstraintDate("1/7/2026");
    EXPECT_EQ(constraint(), std::pair(StartNoEarlierThan, Variant(Jan(7, 8))));
    task.SetConstraintType("Finish No Later Than");
    task.SetConstraintDate(Jan(9, 0));
    EXPECT_EQ(constraint(), std::pair(FinishNoLaterThan, Variant(Jan(9, 17))));
    task.SetConstraintType(0);
    task.SetConstraintDate("NA");
    EXPECT_EQ(constraint(), std::pair(AsSoonAsPossible, Variant("NA")));

    const ScheduleSnapshot before = Snapshot(host);
    task.SetDeadline("NA");
    // Removing the deadline changes one thing in the snapshot, which shows that the comparison
    // would notice a change. Writing the deadline back restores the earlier state, and the three
    // refused writes must then leave it untouched.
    EXPECT_EQ(Differences(before, Snapshot(host)).size(), 1U);
    task.SetDeadline("1/7/2026 12:00 AM");
    EXPECT_THROW(task.SetConstraintType(8), Error);
    EXPECT_THROW(task.SetConstraintDate(true), Error);
    EXPECT_THROW(TaskObject(40).SetDuration("9000000 days"), Error);
    EXPECT_EQ(Snapshot(host), before);
}

TEST_F(ProjectObjects, ManualCalculationMovesOnlyTheTaskWrittenTo) {
    app.SetCalculation(kManualCalculation);
    TaskObject(40).SetDuration("2 wks");
    // Two weeks are ten working days, from 5 to 16 January. The written task moves at once, but
    // Build keeps its start on the 12th until CalculateAll moves it to the 19th.
    EXPECT_EQ(TimingOf(40).finish, Jan(16, 17));
    EXPECT_EQ(TimingOf(20).start, Jan(12, 8));
    app.CalculateAll();
    EXPECT_EQ(TimingOf(20).start, Jan(19, 8));

    app.SetCalculation(-1);
    // With automatic calculation restored, Design runs from the 6th to the 19th, and its successor
    // follows in the same call.
    TaskObject(40).SetStart(Jan(6, 0));
    EXPECT_EQ(TimingOf(20).start, Jan(20, 8));
}

TEST_F(ProjectObjects, ObjectsOfDeletedTasksAndClosedProjectsRefuseCalls) {
    const ScheduleSnapshot before = Snapshot(host);
    const Tasks tasks = app.ActiveProject().Tasks();
    const Task added = tasks.Add("Extra");
    added.SetStart(MakeDate(2031, 1, 6));
    added.SetDuration("0");
    EXPECT_EQ(added.ID(), 7);
    EXPECT_EQ(app.ActiveProject().ProjectFinish(), MakeDate(2031, 1, 6, 8));
    added.Delete();
    EXPECT_EQ(Snapshot(host), before);
    // Unique IDs are not reused: the deleted task had taken 51, so the next one gets 52.
    EXPECT_EQ(tasks.Add("Another").UniqueID(), 52);
    EXPECT_THROW(added.Name(), Error);

    const Task build = tasks.ByUniqueID("20");
    // Row 1 is the summary, and its subtasks 40 and 30 are deleted with it. The blank row moves up
    // to 1, Build becomes row 2 and loses both its predecessors.
    tasks.ByID(1).Delete();
    EXPECT_THAT(host.ShownTasks(), ElementsAre(20, 10, 52));
    EXPECT_EQ(build.ID(), 2);
    EXPECT_EQ(build.UniqueIDPredecessors(), "");

    // Opening the same plan again creates a new project. Objects of the old one must refuse calls,
    // although tasks with the same Unique IDs exist once more.
    Open();
    EXPECT_THAT([&] { build.Name(); }, FailsWith("no longer open"));
    EXPECT_THROW(tasks.Count(), Error);
    host.Close();
    EXPECT_EQ(app.ProjectCount(), 0);
    EXPECT_THAT([&] { app.ActiveProject(); }, FailsWith("No project"));
}

TEST_F(ProjectObjects, AFormulaFillsItsFieldAndLeavesTheValuesBehind) {
    const FieldId text1 = app.FieldNameToFieldConstant("text 1");
    TaskObject(50).SetField(text1, "P1");
    // The formula yields an empty text and fills the field in all tasks, so b, A, a and the P1
    // written above disappear. The empty values remain after the field is released from its
    // formula, which is why the final filter finds just the P2 written afterwards.
    app.CustomFieldSetFormula(text1, R"("")");
    app.CustomFieldProperties(text1, 1, 11);
    EXPECT_THAT([&] { TaskObject(40).SetField(text1, "P1"); }, FailsWith("formula"));
    app.CustomFieldProperties(text1, 0, 10);
    TaskObject(20).SetField(text1, "P2");
    EXPECT_THAT(Filtered({{"Text1", "does not equal", ""}}), ElementsAre(20));
}

TEST_F(ProjectObjects, TextsFollowTheOptionsAndTheRegionalSettings) {
    EXPECT_EQ(app.DurationFormat(480, 7), "1 day");
    // With 480 minutes to a day, 1020 minutes are 2.125 days, rounded to 2.13.
    EXPECT_EQ(app.DurationFormat(1020, 7), "2.13 days");
    EXPECT_EQ(app.DurationFormat(2400, 41), "1 wk?");
    EXPECT_EQ(host.FieldText(40, "Finish"), "Fri 1/9/26");
    EXPECT_EQ(TaskObject(20).UniqueIDSuccessors(), "10FS-1 eday");
    // Build has three links: two to its predecessors with lags in days, and one to Done in elapsed
    // days, which has type 8.
    EXPECT_THAT(TaskObject(20).LagTypes(), ElementsAre(7, 7, 8));
    EXPECT_EQ(app.TaskFieldConstant("PhysicalPercentComplete"), 188744799);

    regional.day_first = true;
    app.SetViewDateFormat(1);
    EXPECT_EQ(app.DurationFormat(1020, 7), "2,13 days");
    // Links keep the decimal point even where durations use a comma, because the comma separates
    // one predecessor from the next.
    EXPECT_EQ(TaskObject(20).UniqueIDPredecessors(), "40,30SS+1.5 days");
    EXPECT_THAT(Filtered({{"Number1", "equals", "2,5"}}), ElementsAre(40));
    TaskObject(10).SetDeadline("02/03/2060");
    EXPECT_EQ(host.GetTask(10).deadline, MakeDate(2060, 3, 2, 17));
    // Two-digit years do not survive a round trip: a deadline in 2060 is shown as 60, and that
    // text is read back as 1960.
    EXPECT_EQ(host.FieldText(10, "Deadline"), "02/03/60");
    TaskObject(10).SetDeadline("02/03/60");  // read as the platform reads it
    EXPECT_EQ(host.GetTask(10).deadline, MakeDate(1960, 3, 2, 17));
    EXPECT_EQ(host.FieldText(40, "Finish"), "09/01/26");
}

TEST_F(ProjectObjects, EditModeRefusesCommandsButAnswersQuestions) {
    host.SetEditMode(true);
    EXPECT_THAT([&] { app.SelectRow(0); }, FailsWith("being edited"));
    EXPECT_THAT([&] { TaskObject(40).SetDeadline("NA"); }, FailsWith("being edited"));
    // Reading a property still works in edit mode. The start-up check that reports edit mode and a
    // wrong view at the same opening depends on this.
    EXPECT_EQ(app.ActiveProject().CurrentView(), "Gantt Chart");
}

}  // namespace
}  // namespace keldrin::test
