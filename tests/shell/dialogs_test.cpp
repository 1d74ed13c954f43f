// The message window, the error dialog, the update question and the About box.
#include "common/product.h"
#include "shell/maker.h"
#include "shell/message_window.h"
#include "tests/shell/shell_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pins the window's geometry to its text. One line gives a height of 1595 and each further line
// adds 195, so three lines, the empty one included, give 1595 + 2 * 195 = 1985, and 80 wrapped
// characters on two lines give 1790. The button keeps a fixed distance from the bottom edge,
// whatever the height.
TEST(MessageWindow, SizesItselfToItsText) {
    struct Case {
        std::string text;
        WordWrap word_wrap;
        Size window;
        bool centered;
    };
    const std::string forty(40, 'x');
    for (const Case& c : {Case{"Done", WordWrap::Off, {2900, 1595}, true},
                          Case{forty + "\r\n\r\nx", WordWrap::Off, {4000, 1985}, false},
                          Case{forty + forty, WordWrap::On, {5560, 1790}, false}}) {
        // A new windowing for each case starts the beep count over, so the single beep expected
        // below belongs to this one showing.
        ScriptedWindowing windowing;
        frmMessage message(windowing, c.text, c.word_wrap);
        const User user(message);
        const Rect ok = user.Get<Button>("bntOK").Bounds();
        EXPECT_EQ(message.OuterWidth(), c.window.width) << c.text;
        EXPECT_EQ(message.OuterHeight(), c.window.height) << c.text;
        EXPECT_EQ(user.Get<Label>("lblInfo").Look().centered, c.centered) << c.text;
        EXPECT_EQ(ok.top, c.window.height - 1031) << c.text;
        windowing.ShowModal(message, {});
        EXPECT_EQ(windowing.beeps, 1);
    }
}

// A slash in the page name has to come out as %2F, or "../" could lead away from the site. Letters
// outside ASCII are encoded byte by byte in UTF-8, so "é" becomes %C3%A9.
TEST(UpdatePage, StaysUnderTheMakersAddress) {
    const std::string site = std::string(product::kWebAddress) + "/";
    EXPECT_EQ(UpdatePageAddress("keldrin-9.1.html"), site + "keldrin-9.1.html");
    EXPECT_EQ(UpdatePageAddress("../a\\b?c#d \"é"), site + "..%2Fa%5Cb%3Fc%23d%20%22%C3%A9");
    // Dots are not encoded, so ".." would survive as a step to the parent folder; the bare site
    // address is expected instead.
    EXPECT_EQ(UpdatePageAddress(".."), site);
}

using Dialogs = ShellFixture;

TEST_F(Dialogs, AFailureShowsItsPlaceInTheRunAndCanBeSent) {
    milestones->traffic->on_call = [](std::string_view, std::string_view member, bool) {
        // The failure comes from the chart side while the first of the two events is in work,
        // which is why the report below says "1 of 2 (UID 30)".
        if (member == "Template") throw Error(53, std::string(120, 'x'));
    };
    std::string line;
    platform.windowing.When("diaError", [&](const User& user) {
        // The number depends on where the failing code stands, so it is taken from the dialog and
        // reused in the expected report instead of being written out here.
        line = user.Text("lblLineNumber");
        EXPECT_EQ(platform.windowing.MousePointer(), Cursor::Default);
        EXPECT_EQ(user.Text("lblUIDText"), "30");
        const Rect description = user.Get<Label>("lblDesc").Bounds();
        // The 120 characters take four lines of 195, and the label below has to move down by the
        // same amount.
        EXPECT_EQ(description.height, 4 * 195);
        EXPECT_EQ(user.Get<Label>("lblProc").Bounds().top, description.top + description.height);
        user.Click("btnSend");
    });
    RunList({"Gates", "UID", "30,50"});

    // If the dialog never opened, the text is still empty and std::stoi throws, which fails the
    // test too.
    EXPECT_GT(std::stoi(line), 0);
    EXPECT_THAT(support->reports,
                ElementsAre(standin::SupportReport{
                    "Keldrin2016", "9.0.0", "Varno Keldrin",
                    "Line: " + line + "^Error: 53-" + std::string(120, 'x') +
                        "^Procedure: Create_Charts^Module/Form: Module Main"
                        "^Status: 1 of 2 (UID 30): Determining Path Connections...^"}));
}

TEST_F(Dialogs, AFailureOutsideARunHasNoEventAndNeedsNoSupportComponent) {
    platform.automation.classes.erase(std::string(product::kSupportProgId));
    StoreReadyProfile("Broken");
    // Spoils a single value of a profile that is otherwise ready, so that choosing it fails while
    // no run is under way.
    Store("optMD", "perhaps", "Broken");
    platform.windowing.When("diaError", [](const User& user) {
        EXPECT_FALSE(user.CanUse("lblUID"));
        user.Click("btnSend");
        EXPECT_FALSE(user.form.IsOpen());
    });
    Work([](const User& user) { user.Choose("cbProfile", "Broken"); });
}

// The first click finds no handler for the question, so nobody presses OK and nothing may open.
// The handler is registered only after that, which makes the second click the one that opens the
// page.
TEST_F(Dialogs, OnlyOkToTheUpdateQuestionOpensThePage) {
    support->update_page = "new.html";
    Work([&](const User& user) {
        user.Click("mnuUpdate");
        EXPECT_THAT(platform.desktop.actions, IsEmpty());
        platform.windowing.When("frmMessage", [](const User& asked) { asked.Click("bntOK"); });
        user.Click("mnuUpdate");
        // Checked while the main window is still open: once Work has returned, a "close help"
        // action can follow, as in the About test.
        EXPECT_THAT(platform.desktop.actions, ElementsAre("open " + UpdatePageAddress("new.html")));
    });
}

// Three clicks walk through the lookup: a folder without the program gives the message, the same
// folder with the program starts it, and a full path under the second key then wins over the
// folder, although both are stored.
TEST_F(Dialogs, AboutFindsSystemInformationByEitherKey) {
    const auto store = [&](const std::string& key, const char* name, const char* value) {
        ASSERT_TRUE(platform.registry.Write({Hive::LocalMachine, "SOFTWARE\\Microsoft\\" + key},
                                            {.name = name, .data = value}));
    };
    platform.windowing.When("frmAbout", [&](const User& user) {
        store("Shared Tools Location", "MSINFO", "C:\\Old Tools");
        user.Click("btnAboutSysInfo");
        platform.files.AddFile("C:\\Old Tools\\msinfo32.exe");
        user.Click("btnAboutSysInfo");
        store("Shared Tools\\MSINFO", "PATH", "C:\\New Tools\\info.exe");
        user.Click("btnAboutSysInfo");
        user.Click("lblEmailLink");
    });
    Work([](const User& user) { user.Click("mnuAbout"); });

    EXPECT_THAT(messages, ElementsAre("System Information Is Unavailable At This Time"));
    EXPECT_THAT(platform.desktop.actions,
                ElementsAre("start C:\\Old Tools\\MSINFO32.EXE", "start C:\\New Tools\\info.exe",
                            "open mailto:" + std::string(product::kMailAddress), "close help"));
}

}  // namespace
}  // namespace keldrin::test
