// Forms on real windows: keyboard, focus, modality, system dialogs and what is left behind.
#include "platform/windows/win32_windowing.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "launcher/robot/robot.h"
#include "platform/controls.h"
#include "platform/windows/scoped.h"

namespace keldrin {
namespace {

using robot::Held;
using robot::Robot;
using robot::Window;
using testing::ElementsAre;

constexpr Point kCenter{6000, 6000};

// One control of each kind, whose handlers write to `log`.
struct Sampler : Form {
    // The members are complete when this body runs, so handlers can be attached to them. Tests
    // replace single handlers later, and a replaced one no longer writes its word to the log.
    Sampler() : Form("Sampler", "Sampler", {6000, 5400}) {
        const auto note = [this](const char* what) {
            return [=, this] { log.emplace_back(what); };
        };
        save.on_click = note("save");
        never.on_click = note("never");
        toggle.on_click = note("toggle");
        name.on_leave = note("leave");
        // Despite its name, this answers the Return key pressed in the box, not the arrival of the
        // focus: tabbing into the box logs nothing.
        code.on_enter = note("enter");
        size.on_click = note("size");
        no.on_click = note("no");
        link.on_click = note("link");
        run.on_click = note("run");
        other.on_click = note("other");
        list.on_key_down = [this](int key) { log.push_back("key " + std::to_string(key)); };
        list.on_column_click = [this](std::size_t at) {
            log.push_back("by " + std::to_string(at));
        };
        // Receives the Error that a handler throws, so a failure shows in the log in its place
        // among the events.
        on_failure = [this](const Error& error) { log.push_back(error.Description()); };
        for (const char* entry : {"Small", "Grüße & 大"}) size.Add(entry);
        yes.Select();
        never.SetEnabled(false);
    }

    // Members are constructed in this order, so a parent such as `file` or `frame` must stand
    // before its children. The Tab stops that the keyboard test expects follow the same order.
    MenuItem file{*this, "file", "&File"};
    MenuItem save{file, "save", "&Save", 'S', "Save"};
    MenuItem never{file, "never", "Never", 'N', "No such image"};
    MenuItem toggle{*this, "toggle", "Show"};
    Label name_label{*this, "name_label", {120, 150, 900, 240}, "Name"};
    TextBox name{*this, "name", {1080, 120, 2000, 285}, "", {.yellow = true, .tool_tip = "Tip"}};
    Frame frame{*this, "frame", {120, 480, 5760, 1080}, "Frame"};
    Label code_label{frame, "code_label", {120, 270, 800, 240}, "Code"};
    // The limit cuts typed text: "12345" leaves "123".
    TextBox code{frame, "code", {960, 240, 1000, 285}, "", {.max_length = 3}};
    ComboBox size{frame, "size", {2100, 240, 2000, 315}, "", {.yellow = true}};
    OptionButton yes{frame, "yes", {120, 660, 735, 315}, "Yes"};
    OptionButton no{frame, "no", {960, 660, 735, 315}, "No"};
    CheckBox check{*this, "check", {120, 1620, 2000, 315}, "Chec&k"};
    Label link{*this, "link", {2200, 1680, 900, 240}, "Link", {.link = true}};
    Picture picture{*this, "picture", {3600, 1600, 2280, 420}, "Banner"};
    ListView list{*this, "list", {120, 2100, 5760, 2300}, {{"Name", 3000}, {"Size", 1200, true}}};
    Button run{*this, "run", {120, 4560, 1200, 375}, "&Run", {.is_default = true}};
    Button other{*this, "other", {1440, 4560, 1200, 375}, "&Other"};
    StatusLine status{*this, "status", {0, 5100, 6000, 300}};

    std::vector<std::string> log;
};

class RealWindows : public testing::Test {
protected:
    // Runs the script against the open form, once its window has appeared. What a test checks
    // after this call is the state after the form has closed.
    void Work(const std::function<void(Robot&, const Window&)>& script) {
        Robot::Work([&] { windowing.ShowModal(form, kCenter); },
                    [&](Robot& robot) { script(robot, robot.Await("Sampler")); });
    }

    Win32Windowing windowing;
    Sampler form;
};

TEST_F(RealWindows, InputReachesTheControlsAndTheirChangesReachTheScreen) {
    // Replaces the handler that logs "other". The throw comes last, so the changes before it must
    // reach the screen although the handler fails.
    form.other.on_click = [&] {
        form.name.SetText("Ω by code");
        form.size.Select(0);
        form.yes.Select();
        form.toggle.SetText("Hide");
        form.status.SetText("Done");
        throw Error(errors::kInternal, "thrown");
    };
    Work([&](Robot&, const Window& window) {
        window.Type("Name", "Zoë");
        window.Type("Code", "12345");
        window.Choose("Code", "Grüße & 大");
        window.Click("No");
        window.Click("Check");
        window.Click("Link");
        window.Menu("Show");
        EXPECT_EQ(form.name.Text() + form.code.Text() + form.size.Text(), "Zoë123Grüße & 大");
        EXPECT_TRUE(form.no.Selected() && form.check.Checked());

        window.Click("Other");
        EXPECT_EQ(window.Text("Name"), "Ω by code");
        // Label "Code" stands before two controls; index 1 means the second, the combo box.
        EXPECT_EQ(window.Text({"Code", 1}), "Small");
        EXPECT_TRUE(window.IsChecked("Yes") && !window.IsChecked("No"));
        EXPECT_TRUE(window.CanUseMenu("Hide"));
        EXPECT_EQ(window.Status(), "Done");
    });
    // The first "size" is the user's choice and the second comes from Select(0) in the handler, so
    // a selection by code raises the event too. "thrown" arrives through on_failure.
    EXPECT_THAT(form.log, ElementsAre("leave", "size", "no", "link", "toggle", "size", "thrown"));
}

TEST_F(RealWindows, ProgressThatWasPutOffShowsWhileTheHandlerStillRuns) {
    std::atomic<bool> seen = false;
    form.run.on_click = [&] {
        // A thousand updates follow each other without a yield. The last must appear during the
        // loop below, before the handler returns; the loop also ends if the form closes.
        for (int step = 1; step <= 1000; ++step) form.status.SetProgress(std::to_string(step));
        while (!seen && form.IsOpen()) windowing.DoEvents();
    };
    Work([&](Robot& robot, const Window& window) {
        // Start returns a future instead of waiting for the handler, which cannot finish until
        // `seen` is set further down. The flag is atomic because the script and the handler share
        // it.
        std::future<void> run = window.Start("Run");
        robot.WaitUntil("the last step", [&] { return window.Status() == "1000"; });
        seen = true;
        run.get();
    });
}

TEST_F(RealWindows, TheKeyboardWorksAsInAnyDialog) {
    form.name.SetText("name");
    form.code.SetText("abc");
    form.size.Select(0);
    // Select(0) above has already logged "size", which would spoil the comparison at the end.
    form.log.clear();
    Work([&](Robot&, const Window& window) {
        // Eight Tabs lead from the name box round to itself. The empty text belongs to the list,
        // and the two option buttons are one stop, at the selected one.
        for (const char* stop : {"abc", "Small", "Yes", "Check", "", "Run", "Other", "name"}) {
            window.Press(VK_TAB);
            EXPECT_EQ(window.FocusedText(), stop);
        }
        // In the name box, Return presses the default button. In the code box below it goes to
        // on_enter instead, so "run" is logged just once.
        window.Press(VK_RETURN);
        window.Press('S', Held::Ctrl);
        // The menu item for Ctrl+N is disabled, so this adds nothing to the log.
        window.Press('N', Held::Ctrl);
        window.Press('O', Held::Alt);
        window.Type("Code", "x");
        window.Press(VK_RETURN);
        window.Click("Yes");
        // The arrow key moves the selection from Yes to No and raises the click of No; Yes has no
        // handler. Escape then closes the form.
        window.Press(VK_RIGHT);
        window.Press(VK_ESCAPE);
        EXPECT_FALSE(window.IsOpen());
    });
    // The name box loses the focus along the way, which is not what this test is about.
    std::erase(form.log, "leave");
    EXPECT_THAT(form.log, ElementsAre("run", "save", "other", "enter", "no"));
}

TEST_F(RealWindows, AHandlerThatYieldsGetsKeysAndItsButtonGetsTheFocusBack) {
    form.run.on_click = [&] {
        form.run.SetEnabled(false);
        // Empties the log, then yields until some handler writes to it. Ctrl+S does so through the
        // Save item, which shows that keys still work while a handler runs.
        for (form.log.clear(); form.log.empty() && form.IsOpen();) windowing.DoEvents();
        form.run.SetEnabled(true);
    };
    Work([&](Robot& robot, const Window& window) {
        auto running = window.Start("Run");
        // A disabled button cannot keep the focus, so it has moved on to the next control. Once
        // the handler has enabled Run again, the focus must be back there.
        EXPECT_EQ(window.FocusedText(), "Other");
        window.Press('S', Held::Ctrl);
        robot.Finish(std::move(running));
        EXPECT_EQ(window.FocusedText(), "Run");
    });
}

TEST_F(RealWindows, ALongListFillsQuicklyAndKnowsItsSelection) {
    constexpr int kRows = 50'000;
    form.run.on_click = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (int row = 0; row < kRows; ++row) {
            form.list.AddRow({{std::to_string(row), "1K"}});
            // Yields after each row, so the time limit covers 50,000 rounds of event handling as
            // well as the adding.
            windowing.DoEvents();
        }
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(10));
    };
    form.other.on_click = [&] { EXPECT_EQ(form.list.RemoveSelected(), 2U); };
    Work([&](Robot&, const Window& window) {
        window.Click("Run");
        // Selects the first and the last row. Removing these two leaves 1 to 49998, as the texts
        // below confirm.
        window.SelectRows({0, kRows - 1});
        window.Press('D');
        window.ClickHeader("Size");
        window.Click("Other");
        const auto rows = window.Rows();
        EXPECT_THAT(rows.front(), ElementsAre("1", "1K"));
        EXPECT_THAT(rows.back(), ElementsAre("49998", "1K"));
    });
    // 68 is the key code of D, and 1 is the index of the Size column, counted from 0. Other
    // entries may be in the log as well.
    EXPECT_THAT(form.log, testing::IsSupersetOf({"key 68", "by 1"}));
}

TEST_F(RealWindows, AFormDisablesWhatIsBeneathItUntilItCloses) {
    const Scoped<HWND, DestroyWindow> host(CreateWindowW(
        L"Static", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700, {}, {}, {}, nullptr));
    Form splash("Splash", "", {3000, 1500});
    Form note("Note", "Note", {3000, 1500});
    // The splash closes before it opens the next form, so that form must be owned by the host
    // window and not by the closed splash.
    splash.on_timer = [&] {
        splash.Close();
        windowing.ShowModal(form, {-90000, 90000});
    };
    form.other.on_click = [&] { windowing.ShowModal(note, kCenter); };

    Robot::Work([&] { windowing.ShowModal(splash, kCenter); },
                [&](Robot& robot) {
                    const Window window = robot.Await("Sampler");
                    RECT outline{};
                    GetWindowRect(window.Handle(), &outline);
                    // The position asked for lies far to the left and below the screen; the form
                    // has to be moved to the left edge and kept above the bottom.
                    EXPECT_EQ(outline.left, 0);
                    EXPECT_LE(outline.bottom, GetSystemMetrics(SM_CYSCREEN));
                    EXPECT_EQ(GetWindow(window.Handle(), GW_OWNER), host.get());

                    window.Click("Other");
                    EXPECT_FALSE(IsWindowEnabled(window.Handle()));
                    robot.Await("Note").Close();
                    EXPECT_EQ(window.FocusedText(), "Other");
                    // Closing the note gives back the sampler alone. The host stays disabled as
                    // long as the sampler is open.
                    EXPECT_FALSE(IsWindowEnabled(host.get()));
                });
    EXPECT_TRUE(IsWindowEnabled(host.get()));
    // An owner has to be enabled before its modal window is destroyed, or Windows activates some
    // other window.
    EXPECT_EQ(GetActiveWindow(), host.get());
}

TEST_F(RealWindows, QuittingClosesEveryFormAndIsPassedOn) {
    Form note("Note", "Note", {3000, 1500});
    // Refuses an ordinary close, yet the quit message must close the form all the same.
    form.can_close = [] { return false; };
    form.on_activate = [&] { windowing.ShowModal(note, kCenter); };
    // The quit message is posted two modal loops deep, and DoEvents is the first to meet it. From
    // there it has to end both loops.
    note.on_activate = [&] {
        PostQuitMessage(7);
        windowing.DoEvents();
    };
    windowing.ShowModal(form, kCenter);

    MSG message{};
    // Discards other messages until WM_QUIT turns up again. The exit code 7 shows that it was
    // passed on with its value and not swallowed.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    }
    EXPECT_EQ(message.wParam, 7U);
    EXPECT_FALSE(form.IsOpen());
}

TEST_F(RealWindows, SystemDialogsGiveTheUsersAnswers) {
    // Each call blocks until its dialog is answered, so the script below has to answer in the same
    // order.
    form.run.on_click = [&] {
        EXPECT_EQ(windowing.Ask("Sure?", "Ask", Buttons::YesNoCancel, Icon::Stop), Answer::No);
        EXPECT_EQ(windowing.InputBox("Name:", "Input", "old"), "néw");
        // Escape gives an empty string, not the "old" that was offered.
        EXPECT_EQ(windowing.InputBox("Name:", "Input", "old"), "");
        EXPECT_EQ(windowing.BrowseForFolder("Pick:", "C:\\users"), "C:\\users");
        EXPECT_EQ(windowing.BrowseForFolder("Pick:", "C:\\no such folder"), "");
    };
    Work([&](Robot& robot, const Window& window) {
        window.Click("Run");
        EXPECT_EQ(robot.Answer("Ask", "No"), "Sure?");
        const Window input = robot.Await("Input");
        EXPECT_EQ(input.Text("Name:"), "old");
        input.Type("Name:", "néw");
        input.Press(VK_RETURN);
        robot.Await("Input").Press(VK_ESCAPE);
        robot.Answer("Browse for Folder", "OK");
        robot.Answer("Browse for Folder", "Cancel");
    });
}

// Wine's GetGuiResources counts nothing. But the system hands out the slots of its handle tables
// from the low end, so a leak shows in how far a batch of new handles reaches.
struct Reach {
    Reach() {
        // The handles are held together until the constructor ends, so each needs a slot of its
        // own. Leaked handles occupy low slots and push the highest new one further up.
        std::vector<Scoped<HMENU, DestroyMenu>> menus(200);
        std::vector<Scoped<HRGN, DeleteObject>> regions(200);
        for (auto& menu : menus) {
            menu.reset(CreateMenu());
            // The low word of a handle is its index in the table.
            user = std::max(user, LOWORD(reinterpret_cast<UINT_PTR>(menu.get())));
        }
        for (auto& region : regions) {
            region.reset(CreateRectRgn(0, 0, 1, 1));
            gdi = std::max(gdi, LOWORD(reinterpret_cast<UINT_PTR>(region.get())));
        }
    }

    WORD user = 0;
    WORD gdi = 0;
};

TEST_F(RealWindows, RepeatedOpeningsLeaveNoHandlesBehind) {
    const auto open_often = [&] {
        for (int opening = 0; opening < 20; ++opening) {
            Sampler again;
            again.on_timer = [&] {
                again.toggle.SetText("Hide");
                again.Close();
            };
            windowing.ShowModal(again, kCenter);
        }
        // The last sampler has been destroyed by now, so its handles no longer count.
        return Reach();
    };
    // The first batch takes in whatever is created once and then kept. The second repeats it: one
    // handle leaked at each opening would raise the reach by about 20, well over the limit of 10.
    const Reach before = open_often();
    const Reach after = open_often();
    EXPECT_LT(after.user - before.user, 10);
    EXPECT_LT(after.gdi - before.gdi, 10);
}

}  // namespace
}  // namespace keldrin
