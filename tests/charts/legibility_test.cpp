// What makes a painted page fit to be shown, checked on the pages of generated schedules.
#include <gmock/gmock.h>

#include <random>

#include "common/text.h"
#include "standins/milestones/painter.h"
#include "tests/charts/five_paths.h"

namespace keldrin::test {
namespace {

using namespace standin::milestones;

// The anchor lies on the baseline, at the left end, the middle or the right end by alignment. The
// box reaches 0.72 of the font size above it and 0.15 below: a size 10 text, 40 wide and centred
// at (100, 50), fills 80 to 120 across and 42.8 to 51.5 down.
Box BoxOf(const Text& text) {
    const double width = TextWidth(text.text, text.font);
    const double share = text.align == Align::Left ? 0 : text.align == Align::Center ? 0.5 : 1;
    const double left = text.at.x - share * width;
    return {left, text.at.y - 0.72 * text.font.size, left + width,
            text.at.y + 0.15 * text.font.size};
}

// Strict comparisons let boxes touch without overlapping. A box without width, as an upright
// connector gives, still overlaps a text that it runs through.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The straight pieces of the vertical connectors.
std::vector<Box> ConnectorsOf(const Document& document, const Drawing& page) {
    std::vector<Box> pieces;
    for (const auto& item : page.items) {
        const auto* figure = std::get_if<Figure>(&item);
        if (!figure || figure->fill) continue;
        // Only the colour of the pen tells a connector from other outlines, so an outline that
        // shares a connector's colour counts as one.
        if (std::ranges::none_of(document.vertical_connector_types, [&](const auto& type) {
                return type.second == figure->pen->color;
            })) {
            continue;
        }
        // Sorting the ends of each piece keeps left <= right and top <= bottom, which Overlap
        // relies on: a piece drawn from y 300 up to y 100 gets top 100 and bottom 300. A figure
        // with fewer than two points gives no piece.
        for (std::size_t next = 1; next < figure->points.size(); ++next) {
            const auto [left, right] =
                std::minmax(figure->points[next - 1].x, figure->points[next].x);
            const auto [top, bottom] =
                std::minmax(figure->points[next - 1].y, figure->points[next].y);
            pieces.push_back({left, top, right, bottom});
        }
    }
    return pieces;
}

// A page's taken boxes start with its connectors and grow with each text checked, so a text is
// compared with the connectors and with the texts painted before it on that page.
void ExpectLegible(const Document& document, const Regional& regional) {
    const Painter painter(document, regional);
    std::string written;
    for (int number = 1; number <= PageCount(document); ++number) {
        const Drawing page = painter.Page(number);
        std::vector<Box> taken = ConnectorsOf(document, page);
        EXPECT_EQ(taken.empty(), !document.time_scale);
        for (const auto& item : page.items) {
            const auto* text = std::get_if<Text>(&item);
            if (!text) continue;
            // Gathered before white letters are skipped, so that these count as painted too. The
            // blank rejoins a wrapped name whose lines are painted one after the other.
            written += text->text + ' ';
            const Box box = BoxOf(*text);
            EXPECT_TRUE(box.left >= kMargin - 0.01 && box.right <= kPageWidth - kMargin + 0.01 &&
                        box.bottom < kPageHeight)
                << text->text;
            // White letters stand on something: the heading, or a connector's page mark.
            if (text->font.color == kWhite) continue;
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Box& b) { return Overlap(box, b); }))
                << text->text << " on page " << number;
            taken.push_back(box);
        }
    }
    // Waits until the last page is painted, since a line may stand on any page.
    for (const Line& line : document.lines) {
        for (const Symbol& symbol : line.symbols) EXPECT_TRUE(Contains(written, symbol.text));
        if (document.time_scale) continue;
        for (const auto& [column, cell] : line.cells) EXPECT_TRUE(Contains(written, cell));
    }
}

// Four paths that leave the first and run into it again, with names of up to that many words.
ScheduleBuilder Branches(int rows, int days, unsigned most_words) {
    // Seeding with an argument gives a case the same names and fields at each run.
    std::minstd_rand random(most_words);
    ScheduleBuilder plan;
    const auto add = [&](int id, int duration) {
        std::string name = "Task";
        for (auto words = random() % most_words; words > 0; --words) name += " Widening";
        plan.Task(id, name, duration);
        if (random() % 3 == 0) plan.Field("Text2", "J. Smith");
    };
    for (int id = 1; id <= rows + 5; ++id) {
        add(id, 10 * days);
        if (id > 1) plan.After(id - 1);
        // Tasks rows + 2 to rows + 5 also wait for the last tasks of paths 2 to 5. With 4 rows,
        // task 6 follows 204 and task 9 follows 504, which are only added below.
        if (id > rows + 1) plan.After((id - rows) * 100 + rows);
    }
    for (int path = 2; path <= kMaxPaths; ++path) {
        for (int row = 1; row <= rows; ++row) {
            // Shorter tasks on later paths put the paths in order of slack, (path - 1) * rows *
            // days. With 4 rows and 30 days, path 2 runs from day 300 to 1380 and task 6 waits
            // until 1500, a slack of 120; path 5 has 480.
            add(path * 100 + row, (11 - path) * days);
            plan.After(row > 1 ? path * 100 + row - 1 : path - 1);
        }
    }
    return plan.Milestone(kGate, "Gate").After(rows + 5);
}

TEST(Legibility, NoTextIsCutCoveredOrStruckThrough) {
    struct Case {
        ScheduleBuilder plan;
        std::string lines_per_page;
    };
    const std::vector<Case> cases{{FivePaths(), "0"},
                                  {FivePaths(), "5"},
                                  {Branches(11, 1, 4), "0"},
                                  {Branches(4, 30, 28), "0"},
                                  {Branches(8, 5, 12), "20"}};
    for (int index = 0; const auto& [plan, lines_per_page] : cases) {
        SCOPED_TRACE(index++);
        ChartRig rig(plan);
        // Needs the rig first, because the field constants are looked up through its application.
        AskForEverything(rig);
        rig.charts.txtLinesPerPage = lines_per_page;
        ASSERT_TRUE(rig.Chart(rig.Prepare(kGate)));
        for (const char* name : {"GATE Master", "GATE Master Detail", "GATE Path5 Desc"}) {
            ExpectLegible(rig.Saved(name), rig.platform.regional);
        }
    }
}

TEST(Legibility, ALongNameOnAFullPageWrapsRatherThanShrinks) {
    std::string name = "Long";
    for (int word = 0; word < 22; ++word) name += " Widening";
    ScheduleBuilder plan;
    for (int id = 1; id <= 28; ++id) {
        // The long name stands mid-path among 27 short ones, so the page has little height to
        // spare for its extra lines.
        plan.Task(id, id == 14 ? name : "Task", 5);
        if (id > 1) plan.After(id - 1);
    }
    ChartRig rig(plan.Milestone(kGate, "Gate").After(28));
    AskForEverything(rig);
    ASSERT_TRUE(rig.Chart(rig.Prepare(kGate)));
    const Document chart = rig.Saved("GATE Master");
    ExpectLegible(chart, rig.platform.regional);
    for (const auto& item : Painter(chart, rig.platform.regional).Page(1).items) {
        if (const auto* text = std::get_if<Text>(&item)) {
            EXPECT_GE(text->font.size, 7) << text->text;
        }
    }
}

}  // namespace
}  // namespace keldrin::test
