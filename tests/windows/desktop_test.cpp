/*
 * Tries Win32Desktop on the real system: clearing replaces whatever the clipboard held, and a
 * program starts only from a bare full path.
 */
#include <gmock/gmock.h>
#include <windows.h>

#include "platform/error.h"
#include "platform/windows/win32_desktop.h"

namespace keldrin {
namespace {

TEST(Desktop, ClearsTheClipboard) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard takes over the memory, so nothing here frees it.
    SetClipboardData(CF_TEXT, GlobalAlloc(GHND, 8));
    CloseClipboard();
    ASSERT_GT(CountClipboardFormats(), 0);
    Win32Desktop().ClearClipboard();
    EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST(Desktop, TakesAProgramsPathAsAPathAndNothingElse) {
    Win32Desktop desktop;
    EXPECT_NO_THROW(desktop.StartProgram(R"(C:\windows\system32\rundll32.exe)"));
    // Arguments after the path are refused, as is a name without a folder.
    EXPECT_THROW(desktop.StartProgram(R"(C:\windows\system32\cmd.exe /c exit)"), Error);
    EXPECT_THROW(desktop.StartProgram("rundll32.exe"), Error);
}

}  // namespace
}  // namespace keldrin
