#include "tests/shell/shell_fixture.h"

#include "common/product.h"
#include "settings/registry_values.h"
#include "tests/support/file_names.h"

namespace keldrin::test {

// With eight-hour days and five-day weeks, Concept runs from 6 to 19 January and Layout from 20 to
// 26 January. PDR therefore falls on the 26th, after its Finish1 date of the 20th, and its
// constraint of the 22nd does not drive it. TWICE names two tasks, LONE has no predecessor and no
// Finish1, and task 70 has no Text1.
ScheduleBuilder TwoReviews() {
    ScheduleBuilder plan;
    plan.BlankRow();
    plan.Task(5, "Award", 1).Field("Text1", "ATP");
    plan.Finished(MakeDate(2026, 1, 5, 8), MakeDate(2026, 1, 5, 17));
    plan.Summary(9, "Design").Field("Text1", "PHASE");
    plan.Task(10, "Concept", 10).After(5).Field("Text1", "TWICE");
    plan.Task(20, "Layout", 5).After(10).Deadline(MakeDate(2026, 1, 23, 12));
    plan.Milestone(30, "Preliminary review").After(20).Field("Text1", "PDR");
    plan.Field("Finish1", MakeDate(2026, 1, 20, 17));
    plan.Constrain(Constraint::FinishNoEarlierThan, MakeDate(2026, 1, 22, 15));
    plan.EndSummary();
    plan.Task(40, "Detail", 20).After(30).Field("Text1", "TWICE");
    plan.Milestone(50, "Critical review").After(40).Field("Text1", "CDR");
    plan.Field("Finish1", MakeDate(2026, 2, 13, 17));
    plan.Task(60, "Alone", 3).Field("Text1", "LONE");
    plan.Task(70, "No target", 3).After(60);
    return plan;
}

ShellFixture::ShellFixture()
    : milestones(
          std::make_shared<standin::Milestones>(platform.files, platform.regional, nullptr)) {
    // The add-in is already constructed here, because member initializers run before this body.
    // The classes need to be in place before Show, not before AddIn.
    auto& classes = platform.automation.classes;
    classes["MSProject.Application"] = [this] { return host.Application(); };
    classes["Milestones"] = [this] { return NewMilestonesApplication(milestones); };
    classes[std::string(product::kSupportProgId)] = [this] { return NewSupportComponent(support); };
    RegisterClass("Milestones");
    RegisterClass(".mlf");

    platform.files.AddSampleTemplates("C:\\Keldrin\\templates");
    platform.files.AddFolder("C:\\Charts");
    StoreReadyProfile(kDefaultProfile);
    host.Open(TwoReviews().Build());

    // Whenever serves each opening of the window, so one run can add several texts.
    platform.windowing.Whenever(
        "frmMessage", [this](const User& user) { messages.push_back(user.Text("lblInfo")); });
    platform.windowing.Whenever(
        "diaError", [this](const User& user) { errors.push_back(user.Text("lblProc")); });
}

void ShellFixture::TearDown() {
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(platform.windowing.Done()) << "a window that the test expects never opened";
}

void ShellFixture::Work(ScriptedWindowing::Script script) {
    platform.windowing.When("frmMain", std::move(script));
    add_in.Show();
}

void ShellFixture::RunEvent(const std::string& event, const std::string& event_type) {
    Work([&](const User& user) {
        // The list goes first: while a list is chosen, fldMilestoneID cannot be used.
        user.Choose("cbLists", "Not Applicable");
        user.Choose("cbEventType", event_type);
        user.Type("fldMilestoneID", event);
        user.Click("btnRun");
    });
}

void ShellFixture::RunList(const ListInfo& list) {
    // The file is written before Show, so that the window finds the list when it loads the
    // profile. It holds this list alone.
    WriteLists(platform.files, platform.regional, kDefaultProfile, {list});
    Work([&](const User& user) {
        user.Choose("cbLists", list.ListName);
        user.Click("btnRun");
    });
}

void ShellFixture::Store(std::string_view name, std::string_view value, std::string_view profile) {
    SaveRegString(platform.registry, ProfileSection(profile), name, value);
}

void ShellFixture::StoreReadyProfile(std::string_view profile) {
    Store("fldSaveLoc", "C:\\Charts", profile);
    // TwoReviews leaves Text20 empty, and path labels such as P1 are written there. Text1 and
    // Finish1 are the fields that it fills with event names and dates.
    Store("cbEmptyField", "Text20", profile);
    Store("cbMSIDField", "Text1", profile);
    Store("cbTargetField", "Finish1", profile);
    Store("cbProgressType", "% Complete", profile);
}

void ShellFixture::RegisterClass(const std::string& key) {
    ASSERT_TRUE(platform.registry.Write({Hive::ClassesRoot, key}, {.data = "Milestones"}));
}

std::vector<std::string> ShellFixture::MasterCharts() const {
    // The open ending matches .mlf as well as .mld, so a test can tell which extension a run
    // chose.
    return FileNames(platform.files, "C:\\Charts", "* Master.ml*");
}

}  // namespace keldrin::test
