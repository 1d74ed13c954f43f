// The export window on the in-memory platform, set to search C:\Charts.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "export/export_window.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_platform.h"

namespace keldrin::test {

// Tests drive the window through InWindow and then look at the platform's state. A test that
// provokes errors has to take them out of the feedback, or TearDown fails it.
class ExportFixture : public testing::Test, protected TestPlatform {
protected:
    ExportFixture() {
        settings.CurrentProfile().SetLookIn(R"(C:\Charts)");
        settings.CurrentProfile().SetSubDir(1);
    }

    void TearDown() override { EXPECT_THAT(feedback.errors, testing::IsEmpty()); }

    // The script is registered first because showing the form runs it. The event handler is
    // dropped afterwards, since it may refer to locals of the script that has ended.
    void InWindow(const ScriptedWindowing::Script& script) {
        windowing.When("frmExport", script);
        frmExport window(
            {automation, registry, files, regional, desktop, windowing, feedback, settings});
        feedback.ShowFormCentered(window);
        windowing.on_do_events = nullptr;
    }

    // Has the user do something when window events next run with this text in the status bar.
    void OnStatus(const User& user, const std::string& status, const Handler& action) {
        // Everything is captured by value, so the handler outlives this call. The flag is set
        // before the action runs, which keeps events raised by the action from starting it again.
        windowing.on_do_events = [=, done = false]() mutable {
            if (user.Text("StatusBar") == status && !std::exchange(done, true)) action();
        };
    }

    // Rows come in the order in which the list shows them at the moment of the call.
    static std::vector<std::string> Cells(const User& user, ResultList::Column column) {
        std::vector<std::string> cells;
        for (const auto& row : user.Get<ListView>("LstResults").Rows()) {
            cells.emplace_back(row.cells[column]);
        }
        return cells;
    }

    static std::vector<std::string> Names(const User& user) {
        return Cells(user, ResultList::kName);
    }

    // The order of these members matters: settings is built from project and feedback.
    RecordingFeedback feedback{windowing};
    ProjectLink project{automation};
    CurrentSettings settings{{registry, files, regional, project}, feedback};
};

}  // namespace keldrin::test
