// A stand-in for Microsoft Project with the means to open a schedule and call it as the add-in
// does.
#pragma once

#include <gmock/gmock.h>

#include "hosts/project.h"
#include "platform/error.h"
#include "standins/project/project_host.h"
#include "tests/support/fixed_regional.h"
#include "tests/support/memory_files.h"
#include "tests/support/schedule_builder.h"
#include "tests/support/schedule_snapshot.h"

namespace keldrin::test {

// January 2026 begins on a Thursday; a built schedule starts on Monday the 5th.
inline Date Jan(int day, int hour) {
    return MakeDate(2026, 1, day, hour);
}

inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

class ProjectFixture : public testing::Test {
protected:
    void Open() { host.Open(plan.Build()); }
    const standin::project::Timing& TimingOf(UniqueId task) { return host.GetTask(task).timing; }
    double SlackDays(UniqueId task) { return TimingOf(task).total_slack / 480; }
    Task TaskObject(UniqueId task) { return app.ActiveProject().Tasks().ByUniqueID(task); }

    MemoryFiles files;
    FixedRegional regional;
    standin::ProjectHost host{files, regional};
    ProjectApp app{host.Application()};
    LateBound raw{host.Application(), "Application"};
    ScheduleBuilder plan;
};

}  // namespace keldrin::test
