// A long day with the real DLL: whatever is opened, run and closed again leaves nothing behind.
// Windows keeps much that it loads on first use, so each case counts from the end of a first round.
#include <fmt/format.h>

#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/text.h"
#include "lists/list_file.h"
#include "platform/windows/com_error.h"
#include "platform/windows/com_server.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/win32_regional.h"
#include "standins/com/served_dispatch.h"
#include "standins/milestones/milestones.h"
#include "tests/windows/add_in_fixture.h"
#include "tests/windows/resource_use.h"

namespace keldrin::test {
namespace {

using testing::StartsWith;

// Wine keeps 24 bytes of every label that it has destroyed.
constexpr std::int64_t kLabelBytesPerSession = 2048;
// A mutex of this program gets an event when the robot first has to wait for it.
constexpr int kLateEvents = 4;

// Takes the place of the registered chart program, so that its objects can be counted.
class CountedChartProgram {
public:
    // regional_ is declared before program_ because the program is built with it, and so it also
    // outlives the program.
    explicit CountedChartProgram(Files& files)
        : program_(std::make_shared<standin::Milestones>(files, regional_, nullptr)) {
        ComClass charts{.create = [this] {
            return standin::Serve(standin::NewMilestonesApplication(program_));
        }};
        // Takes the class ID under which the chart program is registered, so that a request for
        // "Milestones" reaches the factory below.
        Check(CLSIDFromProgID(L"Milestones", &charts.clsid));
        ComPtr<IUnknown> factory;
        GetClassFactory({&charts, 1}, charts.clsid, IID_PPV_ARGS(&factory));
        Check(CoRegisterClassObject(charts.clsid, factory.Get(), CLSCTX_INPROC_SERVER,
                                    REGCLS_MULTIPLEUSE, &registration_));
    }
    ~CountedChartProgram() { CoRevokeClassObject(registration_); }
    // The factory's function holds `this`, so the object must stay where it was built.
    CountedChartProgram(const CountedChartProgram&) = delete;
    CountedChartProgram& operator=(const CountedChartProgram&) = delete;

    std::int64_t LiveObjects() const { return program_->traffic->live_objects; }

private:
    Win32Regional regional_;
    std::shared_ptr<standin::Milestones> program_;
    DWORD registration_ = 0;
};

// The events have the Unique IDs from 1 on, and two paths each.
std::string ScheduleOfEvents(int count) {
    constexpr std::string_view kTasks = R"(
        <Task><UID>{1}</UID><Name>Build {0}</Name><Duration>PT80H0M0S</Duration></Task>
        <Task><UID>{2}</UID><Name>Buy {0}</Name><Duration>PT40H0M0S</Duration></Task>
        <Task>
          <UID>{0}</UID><Name>Gate {0}</Name>
          <PredecessorLink><PredecessorUID>{1}</PredecessorUID></PredecessorLink>
          <PredecessorLink><PredecessorUID>{2}</PredecessorUID></PredecessorLink>
        </Task>)";
    std::string tasks;
    for (int event = 1; event <= count; ++event) {
        // Three ranges of IDs that do not overlap: with 100 events, event 3 is task 3, and its
        // predecessors are 103, of 80 hours, and 203, of 40.
        tasks += fmt::format(kTasks, event, count + event, 2 * count + event);
    }
    return "<Project><Tasks>" + tasks + "</Tasks></Project>";
}

// Opens each window from its menu entry and waits for its caption before going on. The captions
// and entries must match those of the add-in, or the wait fails.
void VisitEveryWindow(Robot& robot, const Window& main) {
    const auto open = [&](const Window& from, const char* entry, const char* caption) {
        from.Menu(entry);
        return robot.Await(caption);
    };
    const Window settings = open(main, "Settings", "Keldrin Settings");
    settings.Click("Select");
    robot.Await("Choose Profile...").Close();
    open(settings, "Save Profile As", "Save Profile As...").Close();

    const Window lists = open(main, "Manage Lists", "List Management");
    lists.Press('R', Held::Ctrl);
    robot.Await("Rename List").Close();
    lists.Close();
    // Closing the list window raises a question under the same caption, which has to be answered
    // before the next menu entry is used.
    robot.Answer("List Management", "No");

    const Window check = open(main, "Check Schedule", "Check Schedule");
    check.Click("Run");
    // The check ends with a message that must be acknowledged before its window is closed.
    AcknowledgeMessage(robot);
    check.Close();

    const Window search = open(main, "Export to PowerPoint", "Export to PowerPoint");
    search.Click("Find Now");
    search.Close();

    open(main, "About", "About Varno Keldrin").Close();
}

class Endurance : public AddInFixture {
protected:
    // Runs after the base constructor has stored the sample profile under the same name, so these
    // are the later values.
    Endurance() { desk.StoreProfile(kProfile, {{"optPD", 0}, {"optMD", 0}}); }

    // Asks the host's own counter. The application object is part of the count, so 1 is the lowest
    // figure to expect.
    int HostObjects() {
        const LateBound application = desk.Create(ProjectApp::kProgId);
        return application.Child("TestControls", "TestControls").Call("LiveObjects").ToInteger();
    }

    // `allowed` is the growth that is not the add-in's doing.
    void ExpectNothingLeftBy(const std::function<void()>& work, const ResourceUse& allowed) {
        // Checked before the work too, so that an object left by the first round is not put down
        // to the work itself.
        EXPECT_EQ(HostObjects(), 1) << "only the application object may stay";
        const ResourceUse before = ResourceUse::Now();
        work();
        const ResourceUse after = ResourceUse::Now();
        // Printed even when the case passes, so that the figures can be compared with what is
        // allowed.
        std::cout << "Before: " << before << "\nAfter:  " << after << '\n';

        EXPECT_EQ(HostObjects(), 1);
        EXPECT_EQ(chart_program.LiveObjects(), 0);
        // These are upper limits on growth: ending with less than before is no failure. The object
        // counts above are exact.
        EXPECT_LE(after.kernel_handles - before.kernel_handles, allowed.kernel_handles);
        EXPECT_LE(after.user_objects - before.user_objects, allowed.user_objects);
        EXPECT_LE(after.gdi_objects - before.gdi_objects, allowed.gdi_objects);
        EXPECT_LE(after.runtime_bytes - before.runtime_bytes, allowed.runtime_bytes);
        EXPECT_LE(after.system_bytes - before.system_bytes, allowed.system_bytes);
    }

    // One whole session: a run of the sample event, then a visit to the other windows, all with
    // the same main window.
    void OpenRunAndClose() {
        Work([](Robot& robot, const Window& main) {
            main.Type("Event", std::to_string(kSampleEvent));
            main.Click("Run");
            VisitEveryWindow(robot, main);
        });
    }

    // The list names events 1 to `count`, so the open schedule must have at least that many. It is
    // written before the add-in is shown.
    void RunListOf(int count) {
        std::vector<std::string> events;
        for (int event = 1; event <= count; ++event) events.push_back(std::to_string(event));
        WriteLists(files, Win32Regional(), kProfile, {{"Gates", "UID", Join(events, ",")}});
        Work([&](Robot& robot, const Window& main) {
            main.Choose("Keldrin List:", "Gates");
            main.Start("Run");
            // The whole list takes longer than the robot waits for one thing.
            for (const std::string& event : events) {
                const std::string chart = fmt::format("{}\\{} Master.mlf", kChartFolder, event);
                // Waiting for one chart at a time gives each event the full time limit. A chart
                // that an earlier round left behind ends its wait at once.
                robot.WaitUntil(chart, [&] { return files.PathExists(chart); });
            }
            EXPECT_THAT(AcknowledgeMessage(robot), StartsWith("Process complete!"));
        });
    }

    // Built after the fixture's desk and files and gone before them, so it is in place for each
    // session of a case.
    CountedChartProgram chart_program{files};
};

// Tests the counters themselves: if they missed something that is plainly still held, the cases
// below would pass without proving anything.
TEST_F(Endurance, WhatIsKeptOnPurposeIsCounted) {
    const auto keep_one_of_each = [this] {
        ACCEL key{FVIRTKEY, 'A', 1};
        // The tuple owns one of each kind, so all of them live until the end of the test.
        return std::tuple(
            desk.Project().ActiveProject(), desk.Create("Milestones"),
            ScopedHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
            ui::ScopedWindow(CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, {}, {}, {}, nullptr)),
            ui::ScopedMenu(CreateMenu()),
            ui::ScopedIcon(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION))),
            ui::ScopedAccelerators(CreateAcceleratorTableW(&key, 1)),
            ui::ScopedPen(CreatePen(PS_SOLID, 1, 0)), std::string(1000, ' '),
            Scoped<BSTR, SysFreeString>(SysAllocStringByteLen(nullptr, 10'000)));
    };
    // The first set takes the cost of first use, so that the readings around the second show only
    // what it holds.
    const auto first = keep_one_of_each();
    const ResourceUse before = ResourceUse::Now();
    const auto second = keep_one_of_each();
    const ResourceUse after = ResourceUse::Now();

    // The application and the two projects.
    EXPECT_EQ(HostObjects(), 3);
    EXPECT_EQ(chart_program.LiveObjects(), 2);
    EXPECT_EQ(after.kernel_handles - before.kernel_handles, 1);
    // The window, the menu, the icon and the accelerator table. The one kernel handle above is the
    // event.
    EXPECT_EQ(after.user_objects - before.user_objects, 4);
    // The pen is one; an icon may bring bitmaps of its own, so this is a lower limit.
    EXPECT_GE(after.gdi_objects - before.gdi_objects, 1);
    // The 1000 characters come from the C++ runtime's heap and the 10,000 bytes below from the
    // system's, which are counted apart.
    EXPECT_GE(after.runtime_bytes - before.runtime_bytes, 1000);
    EXPECT_GE(after.system_bytes - before.system_bytes, 10'000);
}

TEST_F(Endurance, TwentySessionsLeaveNothing) {
    constexpr int kSessions = 20;
    // Takes the cost of first use before anything is counted.
    OpenRunAndClose();
    ExpectNothingLeftBy(
        [&] {
            // The allowance for labels grows with the sessions, 20 times 2048 bytes, but that for
            // handles does not: one handle lost in each session would exceed it.
            for (int session = 0; session < kSessions; ++session) OpenRunAndClose();
        },
        {.kernel_handles = kLateEvents, .system_bytes = kSessions * kLabelBytesPerSession});
}

TEST_F(Endurance, AListOfAHundredEventsLeavesNothing) {
    constexpr int kEvents = 100;
    files.Write("C:\\Gates.xml", ScheduleOfEvents(kEvents));
    desk.OpenSchedule("C:\\Gates.xml");
    desk.StoreProfile(kProfile,
                      {{"cbTargetField", "User Defined Date"}, {"txtTargetDate", "1/8/2024"}});
    // A list of two is enough for the first round, since it goes the same way as the long one.
    RunListOf(2);
    // A hundred events share one session, so the allowance is for one: 2048 bytes, or about 20 for
    // each event. Even a small loss per event shows.
    ExpectNothingLeftBy([&] { RunListOf(kEvents); },
                        {.kernel_handles = kLateEvents, .system_bytes = kLabelBytesPerSession});
}

TEST_F(Endurance, TheDllUnloadsAfterASessionAndLoadsAgain) {
    const auto use_and_unload = [this] {
        OpenRunAndClose();
        // The zero delay matters: by default, COM may keep an unused DLL loaded for some minutes,
        // and the check below would find it.
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(L"Keldrin2016.dll"), nullptr);
        // A crash here would be an exception handler that the DLL has left installed.
        EXPECT_THROW(desk.Create("No.Program"), Error);
    };
    // The first load and unload, not counted.
    use_and_unload();
    // Each load costs what MinGW's thread library never gives back, four handles among it, and the
    // bitmap that Wine's common controls load for a drop-down list.
    constexpr int kLoads = 5;
    ExpectNothingLeftBy(
        [&] {
            // Five loads may cost 5 * 4 + 4 = 24 handles, five GDI objects, and 10,240 bytes on
            // each of the two heaps.
            for (int load = 0; load < kLoads; ++load) use_and_unload();
        },
        {.kernel_handles = kLoads * 4 + kLateEvents,
         .gdi_objects = kLoads,
         .runtime_bytes = kLoads * 2048,
         .system_bytes = kLoads * kLabelBytesPerSession});
}

}  // namespace
}  // namespace keldrin::test
