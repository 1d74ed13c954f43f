// The whole add-in on the in-memory platform, with the stand-ins installed, a small schedule open
// and a profile that is ready for a run.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "lists/list_file.h"
#include "shell/add_in.h"
#include "standins/milestones/milestones.h"
#include "standins/project/project_host.h"
#include "standins/support/support.h"
#include "tests/support/schedule_builder.h"
#include "tests/support/test_platform.h"

namespace keldrin::test {

// Two events that can be analysed, PDR (Unique ID 30) and CDR (50), and some that cannot.
ScheduleBuilder TwoReviews();

class ShellFixture : public testing::Test {
protected:
    ShellFixture();
    void TearDown() override;

    // Shows the add-in and works its main window.
    void Work(ScriptedWindowing::Script script);
    void RunEvent(const std::string& event, const std::string& event_type = "Settings Default");
    void RunList(const ListInfo& list);

    void Store(std::string_view name, std::string_view value,
               std::string_view profile = kDefaultProfile);
    void StoreReadyProfile(std::string_view profile);
    void RegisterClass(const std::string& key);
    // The names of the master charts in the save folder.
    std::vector<std::string> MasterCharts() const;

    TestPlatform platform;
    standin::ProjectHost host{platform.files, platform.regional};
    std::shared_ptr<standin::Milestones> milestones;
    std::shared_ptr<standin::SupportDesk> support = std::make_shared<standin::SupportDesk>();
    AddIn add_in{platform.AsPlatform()};

    std::vector<std::string> messages;
    // The procedure of each error dialog. A test that expects some clears them.
    std::vector<std::string> errors;
};

}  // namespace keldrin::test
