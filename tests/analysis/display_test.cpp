#include <gmock/gmock.h>

#include "tests/support/analysis_rig.h"

namespace keldrin::test {
namespace {

using standin::project::kAutomatic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct DisplayTest : testing::Test, AnalysisRig {
    DisplayTest() : AnalysisRig(ScheduleBuilder().Task(1, "Design", 5)) {}
};

TEST_F(DisplayTest, TheTableHasAColumnForEachFieldInUse) {
    DefineTaskTable(context);
    EXPECT_THAT(host.TableFields(kTaskTable),
                ElementsAre("ID", kTagField, "Unique ID", "Text30", "% Complete", "Start",
                            "Constraint Type"));

    settings.CustCol1Field = "Text11";
    settings.CustCol2Field = "Text12";
    settings.TargetField = "Date1";
    settings.TargetDateText = "";
    settings.DescPrependField = "Text13";
    settings.AppendField = "Text14";
    DefineTaskTable(context);
    EXPECT_THAT(host.TableFields(kTaskTable),
                ElementsAre("ID", kTagField, "Unique ID", "Text30", "% Complete", "Start", "Text12",
                            "Text11", "Date1", "Constraint Type", "Text13", "Text14"));
}

TEST_F(DisplayTest, PutsBackWhatTheRunFound) {
    app.ViewApply("Task Sheet");
    app.TableApply("Tracking");
    const auto display = host.GetDisplay();
    const auto options = host.GetOptions();

    SavedDisplay saved{.SavedTableName = "Tracking"};
    prepareDisplayAndControls(context, saved);
    EXPECT_EQ(host.GetDisplay().table, kTaskTable);
    EXPECT_FALSE(host.GetOptions().display_alerts);
    EXPECT_EQ(platform.windowing.MousePointer(), Cursor::Wait);

    app.SetCalculation(kManualCalculation);
    app.ViewApply("Gantt Chart");
    app.FilterApply("Milestones");
    app.SortByUniqueID();
    restoreDisplayAndControls(context, saved);
    EXPECT_EQ(host.GetDisplay(), display);
    EXPECT_EQ(host.GetOptions(), options);
    EXPECT_THAT(feedback.errors, IsEmpty());
}

TEST_F(DisplayTest, WithoutAPreparationCalculationAndViewStay) {
    app.ViewApply("Task Sheet");
    restoreDisplayAndControls(context, {});
    EXPECT_EQ(host.GetOptions().calculation, kAutomatic);
    EXPECT_EQ(host.GetDisplay().view, "Task Sheet");
    EXPECT_THAT(feedback.errors, IsEmpty());
}

TEST_F(DisplayTest, AViewThatIsGoneDoesNotStopTheOtherSteps) {
    SavedDisplay saved{.SavedTableName = "Tracking"};
    prepareDisplayAndControls(context, saved);
    saved.SavedViewName = "Deleted meanwhile";
    restoreDisplayAndControls(context, saved);

    EXPECT_THAT(feedback.errors, ElementsAre(StartsWith("restoreDisplayAndControls: ")));
    EXPECT_EQ(host.GetDisplay().table, "Tracking");
    EXPECT_TRUE(host.GetOptions().display_alerts);
    EXPECT_THAT(feedback.statuses, ElementsAre(""));
    EXPECT_EQ(platform.windowing.MousePointer(), Cursor::Default);
}

}  // namespace
}  // namespace keldrin::test
