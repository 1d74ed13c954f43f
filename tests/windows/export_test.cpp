// The charts of a real run go through the real export window and the clipboard onto slides.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/text.h"
#include "hosts/powerpoint.h"
#include "hosts/saved_chart.h"
#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

// Left, top, width and height in whole points.
using Place = std::array<long, 4>;

// Gives the export tests two ways to check a result: the places of pictures on the finished slides
// and the page count of a saved chart.
class Export : public AddInFixture {
protected:
    // Slides and their shapes are counted from 1, and the places come back in slide order, so the
    // caller can compare them with an ordered list.
    std::vector<Place> PlacesOnSlides() {
        const LateBound slides = desk.Create(PowerPointApp::kProgId)
                                     .Child("Presentation", "ActivePresentation")
                                     .Child("Slides", "Slides");
        std::vector<Place> places;
        for (int index = 1; index <= slides.Call("Count").ToInteger(); ++index) {
            const LateBound shape =
                slides.Item("Slide", index).Child("Shapes", "Shapes").Item("Shape", 1);
            // The positions arrive as floating-point numbers, and rounding to whole points lets
            // Place be compared for equality.
            const auto read = [&](auto name) { return std::lround(shape.Call(name).ToNumber()); };
            places.push_back({read("Left"), read("Top"), read("Width"), read("Height")});
        }
        return places;
    }

    // The chart is closed unsaved, so counting its pages leaves the file as the run wrote it.
    static int PagesOf(const std::string& name) {
        ComAutomation automation;
        const SavedChart chart(automation, kChartFolder + ("\\" + name));
        const int pages = chart.GetNumberOfPages();
        chart.CloseUnsaved();
        return pages;
    }
};

TEST_F(Export, ChartsOfARunAreFoundSortedAndPlacedOneSlideAPage) {
    // The name matches a chart's but the content does not, so the export has to report this file
    // and still place the others.
    files.Write(kChartFolder + std::string("\\Broken.mlf"), "no chart");
    desk.StoreProfile(kProfile, {{"txtLinesPerPage", "15"}});
    std::vector<std::string> names;
    Work([&](Robot& robot, const Window& main) {
        main.Type("Event", std::to_string(kSampleEvent));
        main.Click("Run");
        main.Menu("Export to PowerPoint");
        const Window window = robot.Await("Export to PowerPoint");
        window.Click("Search Subdirectories");
        window.Click("Find Now");
        window.ClickHeader("Name");
        std::vector<int> all;
        for (const robot::Texts& row : window.Rows()) {
            // The size before the row is added is that row's index: 0, 1, 2 and so on.
            all.push_back(static_cast<int>(names.size()));
            names.push_back(row.front());
        }
        window.SelectRows(all);
        Portray(window, "Export");

        window.Menu("Show Custom Settings");
        int box = 1;  // the first after the folder's
        for (const char* text : {" Path", "0.5", "1", "6", "9"}) window.Type({"", box++}, text);
        // The rule asks for 9 by 6 inches, which is 3:2, so the ratio must not be in force when
        // the pictures are placed.
        window.Click("Force (4:3) Aspect Ratio");
        Portray(window, "Export with rules");
        window.Click("Export to PPT");
        EXPECT_THAT(AcknowledgeMessage(robot), testing::StartsWith("Unable to interface"));
        EXPECT_EQ(window.Status(), "");
    });

    // This file yields no slide, and PagesOf could not open it.
    ASSERT_EQ(std::erase(names, "Broken.mlf"), 1);
    ASSERT_EQ(names.size(), 7) << "Five lists, the master and its descriptions";
    EXPECT_TRUE(std::ranges::is_sorted(names, std::greater{}));
    // At 72 points to the inch, the typed 0.5, 1, 6 and 9 become left 36, top 72, height 432 and
    // width 648.
    constexpr Place kByRule{36, 72, 648, 432};
    constexpr Place kByDefault{0, 0, 721, 539};
    std::vector<Place> expected;
    for (const std::string& name : names) {
        // A chart adds one place for each of its pages, in the order in which the window listed
        // the charts.
        expected.insert(expected.end(), PagesOf(name),
                        Contains(name, " Path") ? kByRule : kByDefault);
    }
    EXPECT_GT(expected.size(), names.size()) << "The master chart has several pages";
    EXPECT_EQ(PlacesOnSlides(), expected);
    EXPECT_EQ(CountClipboardFormats(), 0);
}

}  // namespace
}  // namespace keldrin::test
