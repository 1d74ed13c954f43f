// The stand-in for Milestones Professional as Windows callers meet it.
#include <gmock/gmock.h>
#include <windows.h>

#include "hosts/milestones.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/com_automation.h"
#include "platform/windows/scoped.h"

namespace keldrin {
namespace {

using Metafile = Scoped<HENHMETAFILE, DeleteEnhMetaFile>;

Metafile PastedMetafile() {
    const OpenedClipboard clipboard;
    const auto held = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    return Metafile(CopyEnhMetaFileW(held, nullptr));
}

// The picture played onto a black sheet, at one pixel to a point.
class Sheet {
public:
    explicit Sheet(HENHMETAFILE picture) {
        SelectObject(context_.get(), bitmap_.get());
        EXPECT_TRUE(PlayEnhMetaFile(context_.get(), picture, &kPage));
    }

    COLORREF At(int x, int y) const { return GetPixel(context_.get(), x, y); }

private:
    static constexpr RECT kPage{0, 0, 792, 612};

    Scoped<HBITMAP, DeleteObject> bitmap_{CreateBitmap(kPage.right, kPage.bottom, 1, 32, nullptr)};
    Scoped<HDC, DeleteDC> context_{CreateCompatibleDC(nullptr)};
};

TEST(MilestonesStandin, CopiesASavedPageAsAMetafileOfItsTrueSize) {
    ComAutomation automation;
    const MilestonesApp chart(automation.Create(MilestonesApp::kProgId));
    chart.Template("Z:" KELDRIN_SOURCE_DIR "/samples/templates/KeldrinDesc.MTP");
    chart.PutCell(1, 2, "1.");
    chart.Save("C:\\Prüfung.mlf");

    const LateBound saved(automation.OpenDocument("C:\\Prüfung.mlf", "Milestones"), "Chart");
    saved.Call("copymetafiletoclipboard");
    const Metafile picture = PastedMetafile();
    ASSERT_TRUE(picture);

    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(picture.get(), sizeof header, &header);
    EXPECT_THAT(header.rclFrame, testing::FieldsAre(0, 0, 27940, 21590));

    // The drawing fills that frame: the paper reaches its corner, and the heading band its margin.
    const Sheet sheet(picture.get());
    EXPECT_EQ(sheet.At(788, 608), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(sheet.At(763, 30), RGB(0x24, 0x36, 0x4B));
    EXPECT_EQ(sheet.At(771, 30), RGB(0xFF, 0xFF, 0xFF));
}

}  // namespace
}  // namespace keldrin
