// The main window's menus lead to every other window of the DLL.
#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

using Menus = AddInFixture;

TEST_F(Menus, EachWindowOpensAboveTheMainWindowAndClosesWithEsc) {
    struct Way {
        char shortcut;
        const char* caption;
    };
    Work([](Robot& robot, const Window& main) {
        Portray(main, "Main");
        for (const Way way : {Way{'S', "Keldrin Settings"}, Way{'L', "List Management"},
                              Way{'E', "Export to PowerPoint"}, Way{'A', "About Varno Keldrin"}}) {
            main.Press(way.shortcut, Held::Ctrl);
            const Window window = robot.Await(way.caption);
            Portray(window, way.caption);
            EXPECT_FALSE(main.CanClick("Run"));
            window.Press(VK_ESCAPE);
            // A list that was never saved counts as changed.
            if (way.shortcut == 'L') robot.Answer(way.caption, "No");
            launcher::AwaitMainWindow(robot);
        }

        main.Type("Event", "");
        main.Click("Run");
        Portray(robot.Front(), "Message");
        EXPECT_EQ(AcknowledgeMessage(robot), "Please enter a value");
        // Only its Exit entry and its close box close the main window.
        main.Press(VK_ESCAPE);
        EXPECT_TRUE(main.IsOpen());
        main.Press('X', Held::Ctrl);
        EXPECT_FALSE(main.IsOpen());
    });

    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(L"Keldrin2016.dll"), nullptr) << "the windows keep the DLL loaded";
}

}  // namespace
}  // namespace keldrin::test
