// The window of the schedule check: names five known issues and puts each one's count before it.
#pragma once

#include <array>
#include <cstdint>

#include "common/feedback.h"
#include "hosts/project_link.h"
#include "platform/controls.h"
#include "platform/regional.h"
#include "platform/windowing.h"

namespace keldrin {

struct CheckScheduleContext {
    const Regional& regional;
    Windowing& windowing;
    Feedback& feedback;
    ProjectLink& project;
};

class frmCheckSchedule : public Form {
public:
    // Throws when Microsoft Project cannot be reached.
    explicit frmCheckSchedule(const CheckScheduleContext& context);

private:
    void bntRun_Click();
    void ShowProgress(std::int32_t task_id, std::int32_t task_count) const;

    CheckScheduleContext context_;
    const ProjectApp& app_;

    Label lblInfo;
    Label Label6;
    std::array<Label, 5> lblIssue;
    Button bntRun;
};

}  // namespace keldrin
