#include "lists/check_schedule_window.h"

#include <string>
#include <string_view>

#include "lists/schedule_check.h"

namespace keldrin {
namespace {

struct IssueLine {
    std::string_view label;
    std::string_view caption;
    int ScheduleIssues::*count;
};

constexpr std::array<IssueLine, 5> kIssueLines{{
    {"lblIssue1", "Summaries with Pred/Succ", &ScheduleIssues::linked_summaries},
    {"lblIssue2", "Multiple Task Calendars", &ScheduleIssues::task_calendars},
    {"lblIssue3", "Elapsed Durations/Leads/Lags", &ScheduleIssues::elapsed_times},
    {"lblIssue4", "Sub Projects Inserted", &ScheduleIssues::subprojects},
    {"lblIssue5", "External Links", &ScheduleIssues::external_tasks},
}};

constexpr std::string_view kFace = "MS Sans Serif";
constexpr Font kPlain{.face = kFace, .points = 8.25};
constexpr Font kBold{.face = kFace, .points = 8.25, .bold = true};
constexpr Font kHeading{.face = kFace, .points = 9.75, .bold = true, .underlined = true};

Label IssueLabel(Form& form, int index) {
    const IssueLine& line = kIssueLines.at(index);
    return {form,
            line.label,
            {1320, 960 + 240 * index, 2805, 195},
            line.caption,
            {.disabled = true, .font = kPlain}};
}

}  // namespace

frmCheckSchedule::frmCheckSchedule(const CheckScheduleContext& context)
    : Form("frmCheckSchedule", "Check Schedule", {4890, 2940}),
      context_(context),
      app_(context.project.App()),
      lblInfo(*this, "lblInfo", {120, 120, 4575, 585},
              "This process will evaluate the schedule for known issues that could cause the "
              "Keldrin from being determined.",
              {.font = kBold}),
      Label6(*this, "Label6", {1320, 720, 2805, 240}, "Schedule Checks", {.font = kHeading}),
      lblIssue{IssueLabel(*this, 0), IssueLabel(*this, 1), IssueLabel(*this, 2),
               IssueLabel(*this, 3), IssueLabel(*this, 4)},
      bntRun(*this, "bntRun", {1680, 2400, 1215, 375}, "Run", {.font = kPlain}) {
    bntRun.on_click = [this] { bntRun_Click(); };
    // The button is disabled for just as long as a check runs.
    can_close = [this] { return bntRun.Enabled(); };
}

void frmCheckSchedule::bntRun_Click() {
    for (std::size_t i = 0; i < lblIssue.size(); ++i) lblIssue[i].SetText(kIssueLines[i].caption);
    bntRun.SetEnabled(false);
    ScheduleIssues issues;
    const bool completed = Guarded(context_.feedback, {"bntRun_Click", Name()}, [&] {
        issues = CountScheduleIssues(app_.ActiveProject(),
                                     std::bind_front(&frmCheckSchedule::ShowProgress, this));
    });
    bntRun.SetEnabled(true);
    bntRun.Focus();
    if (!completed) return;

    for (std::size_t i = 0; i < lblIssue.size(); ++i) {
        const IssueLine& line = kIssueLines[i];
        lblIssue[i].SetText(std::to_string(issues.*line.count) + ": " + std::string(line.caption));
        lblIssue[i].SetEnabled(true);
    }
    context_.feedback.SetStatus("");
    context_.feedback.ShowMessage("Check Completed. Please review the results", WordWrap::Off);
}

void frmCheckSchedule::ShowProgress(std::int32_t task_id, std::int32_t task_count) const {
    const double done = static_cast<double>(task_id) / task_count;
    context_.feedback.SetStatus("Checking Task " + std::to_string(task_id) + " of " +
                                std::to_string(task_count) + " (" +
                                context_.regional.Percent(done) + ")");
    context_.windowing.DoEvents();
}

}  // namespace keldrin
