#include <cmath>

#include "common/text.h"
#include "standins/powerpoint/powerpoint.h"
#include "tests/export/export_fixture.h"
#include "tests/support/blank_metafile.h"

namespace keldrin::test {
namespace {

using standin::PowerPoint;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// State that the charts and PowerPoint share. Loading a chart raises open_charts and closing it
// without saving lowers it, so 0 after an export means that each chart loaded was closed again.
struct Desk {
    Files& files;
    std::optional<std::string> clipboard;
    int open_charts = 0;
};

// A chart whose file lists the names of its letter-sized pages. Each page's picture ends in its
// name.
class NamedPages : public standin::ServedObject<NamedPages>, public standin::Loadable {
public:
    NamedPages(Desk& desk, std::shared_ptr<standin::Traffic> traffic)
        : ServedObject("Chart", std::move(traffic)), desk_(desk) {}

    void Load(std::string_view path) override {
        // "a1 a2" makes two pages. The count is raised only after the read, so a file that fails
        // to open does not count as an open chart.
        pages_ = Split(desk_.files.Read(path), " ");
        ++desk_.open_charts;
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"GetNumberOfPages"},
             [](auto& self, auto&) { return Variant(static_cast<int>(self.pages_.size())); }},
            {{"SetCurrentPage", {"Page"}},
             [](auto& self, const standin::Arguments& a) {
                 // Pages are numbered from 1. The number has to arrive as a 16-bit integer by
                 // reference, and both a different type and a page out of range throw.
                 self.page_ = self.pages_.at(std::get<Int16ByRef>(a.Value("Page").Get()).value - 1);
                 return Variant();
             }},
            {{"CopyMetafileToClipboard"},
             [](auto& self, auto&) {
                 // The name is put behind a whole metafile of letter size, 11 by 8.5 inches, where
                 // Pages cuts it off again.
                 self.desk_.clipboard = BlankMetafile(11, 8.5) + self.page_;
                 return Variant();
             }},
            {{"Close", {"Mode"}},
             [](auto& self, auto& a) {
                 // Closing in a different mode leaves the chart counted as open, which the tests
                 // then notice.
                 if (a.Text("Mode") == "NoSave") --self.desk_.open_charts;
                 return Variant();
             }},
        };
        return members;
    }

private:
    Desk& desk_;
    std::vector<std::string> pages_;
    std::string page_;
};

class ChartExportTest : public ExportFixture {
protected:
    ChartExportTest() {
        // Each start of PowerPoint works on the same state, so presentations add up over a test,
        // while each chart is a new object.
        automation.classes["PowerPoint.Application"] = [this] {
            return NewPowerPointApplication(powerpoint);
        };
        automation.classes["Milestones"] = [this] {
            return std::make_shared<NamedPages>(desk, powerpoint->traffic);
        };
        // The search lists these as rows 0, 1 and 2 in this order: a, b Master, c.
        files.AddFile(R"(C:\Charts\Sub\a.mlf)", "a1 a2");
        files.AddFile(R"(C:\Charts\b Master.mlf)", "b1");
        files.AddFile(R"(C:\Charts\c.mlf)", "c1");
    }

    static void FindAndSelect(const User& user, std::initializer_list<std::size_t> rows) {
        user.Click("cmdFind");
        user.SelectRows("LstResults", rows);
    }

    // The page on each slide of the last presentation.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const auto& slide : powerpoint->presentations.back().slides) {
            // Relies on a blank metafile having the same length whatever its size in inches.
            pages.push_back(slide.pictures.at(0).metafile.substr(BlankMetafile(1, 1).size()));
        }
        return pages;
    }

    // Left, top, width and height in whole points.
    std::vector<long> PlaceOn(std::size_t slide) const {
        // Slides count from 0 here, so slide 2 of a1, a2, b1 is b1.
        const auto& p = powerpoint->presentations.back().slides.at(slide).pictures.at(0);
        return {std::lround(p.left), std::lround(p.top), std::lround(p.size.width),
                std::lround(p.size.height)};
    }

    // Read through a new ProfileData, so it shows what was stored and not what the window holds.
    std::string StoredFolder() {
        return ProfileData({registry, files, regional, project}).fldLookIn();
    }

    // Has to be declared before powerpoint, whose callback reads the clipboard from it.
    Desk desk{files};
    std::shared_ptr<PowerPoint> powerpoint =
        std::make_shared<PowerPoint>(files, [this] { return desk.clipboard; });
};

TEST_F(ChartExportTest, EveryPageOfTheSelectedChartsGetsASlideInListOrder) {
    std::vector<std::string> progress;
    InWindow([&](const User& user) {
        // Notes the status bar at each paste, the moment at which the text has to name the page
        // being pasted.
        powerpoint->traffic->on_call = [&](auto, std::string_view member, bool) {
            if (member == "Paste") progress.push_back(user.Text("StatusBar"));
        };
        FindAndSelect(user, {0, 2});
        // Turns the list around after the selection: the selected rows stay a and c, but c is now
        // exported first.
        user.ClickColumn("LstResults", ResultList::kName);
        // The folder is changed after the search. The export stores it but still takes the files
        // already listed.
        user.Type("fldLookIn", R"(D:\Edited since)");
        user.Click("btnExport");
        EXPECT_EQ(user.Text("StatusBar"), "");
    });
    EXPECT_THAT(Pages(), ElementsAre("c1", "a1", "a2"));
    EXPECT_THAT(progress, ElementsAre("Gathering file 1 of 2, page 1 of 1",
                                      "Gathering file 2 of 2, page 1 of 2",
                                      "Gathering file 2 of 2, page 2 of 2"));
    EXPECT_EQ(powerpoint->presentations.back().slide_size.width, 960);
    EXPECT_THAT(desktop.actions, ElementsAre("clear clipboard"));
    EXPECT_EQ(StoredFolder(), R"(D:\Edited since)");
    EXPECT_EQ(desk.open_charts, 0);
    EXPECT_EQ(powerpoint->traffic->live_objects, 0);
}

TEST_F(ChartExportTest, PicturesArePlacedByRuleOrByDefault) {
    regional.day_first = true;
    InWindow([&](const User& user) {
        user.Click("mnuCustSettings");
        // Measures are in inches, at 72 points each: rule 2 turns 0.5, 1, 9 and 4 into 36, 72, 648
        // and 288. Rule 4 matches a part of the folder's path and sets only a height, 2 inches or
        // 144 points.
        for (const auto& [box, text] :
             std::map<std::string, std::string>{{"txtKeyword2", "Master"},
                                                {"txtLeft2", "0.5"},
                                                {"txtTop2", "1"},
                                                {"txtWidth2", "9"},
                                                {"txtHeight2", "4"},
                                                {"txtKeyword4", R"(Charts\Sub)"},
                                                {"txtHeight4", "2"}}) {
            user.Type(box, text);
        }
        FindAndSelect(user, {0, 1, 2});
        // Makes the slide 720 points wide instead of the 960 that the first test gets.
        user.Click("chkForceFormat");
        user.Click("btnExport");
        EXPECT_EQ(powerpoint->presentations.back().slide_size.width, 720);
        EXPECT_THAT(PlaceOn(1), ElementsAre(11, 0, 699, 144)) << "As pasted, but for its height";
        EXPECT_THAT(PlaceOn(2), ElementsAre(36, 72, 648, 288));
        EXPECT_THAT(PlaceOn(3), ElementsAre(0, 0, 721, 539));

        // Older versions get only the first scaling, with the aspect ratio still locked.
        powerpoint->version = "11.0";
        user.Click("btnExport");
        // 560 by 432 keeps about the page's shape of 11 to 8.5, where the newer version's 721 by
        // 539 stretches it over the slide.
        EXPECT_THAT(PlaceOn(3), ElementsAre(0, 0, 560, 432));
    });
}

TEST_F(ChartExportTest, RefusalsComeBeforePowerPointIsStarted) {
    InWindow([&](const User& user) {
        user.Click("mnuCustSettings");
        // Wrong from the start, yet reported last: an empty list and a missing selection are
        // checked before the numbers.
        user.Type("txtLeft4", "1,5");
        user.Click("btnExport");
        user.Click("cmdFind");
        user.Click("btnExport");
        user.SelectRows("LstResults", {0});
        user.Click("btnExport");
    });
    EXPECT_THAT(feedback.messages, ElementsAre("No files found", StartsWith("Please select"),
                                               StartsWith("You may only have blank or numeric")));
    EXPECT_EQ(powerpoint->traffic->calls, 0);
    EXPECT_EQ(StoredFolder(), "");
}

TEST_F(ChartExportTest, AChartThatCannotBeOpenedOrHasNoPagesIsPassedOver) {
    // The locked file gives the one message expected below; the chart without pages is passed over
    // silently but still has to be closed.
    files.AddFile(R"(C:\Charts\b Master.mlf)").locked = true;
    files.AddFile(R"(C:\Charts\blank.mlf)");
    InWindow([&](const User& user) {
        FindAndSelect(user, {0, 1, 2, 3});
        user.Click("btnExport");
    });
    EXPECT_THAT(feedback.messages, ElementsAre(StartsWith("Unable to interface")));
    EXPECT_THAT(Pages(), ElementsAre("a1", "a2", "c1"));
    EXPECT_EQ(desk.open_charts, 0);
}

TEST_F(ChartExportTest, WhicheverCallFailsItIsReportedAndNoChartStaysOpen) {
    standin::Traffic& traffic = *powerpoint->traffic;
    InWindow([&](const User& user) {
        FindAndSelect(user, {0, 1});
        // Fails the first call, then the second, and so on. If an export makes 50 calls, round 51
        // sees only 50 and ends the loop. That last round ran without a failure, so its
        // presentation is complete.
        for (traffic.failing_call = 1;; ++traffic.failing_call) {
            traffic.calls = 0;
            user.Click("btnExport");
            if (traffic.calls < traffic.failing_call) break;
            // Takes the error out, both for the next round and for TearDown.
            ASSERT_THAT(std::exchange(feedback.errors, {}),
                        ElementsAre(StartsWith("btnExport_Click: ")));
            ASSERT_EQ(desk.open_charts, 0);
            ASSERT_EQ(traffic.live_objects, 0);
            ASSERT_EQ(StoredFolder(), "");
        }
    });
    EXPECT_THAT(Pages(), ElementsAre("a1", "a2", "b1"));
}

TEST_F(ChartExportTest, ASecondExportAndClosingWaitForTheRunningOne) {
    InWindow([&](const User& user) {
        FindAndSelect(user, {0, 1});
        OnStatus(user, "", [&] {
            // Removing a and b from the list during their export leaves c as row 0. The running
            // export still delivers the three pages of a and b.
            user.Click("btnRemove");
            user.SelectRows("LstResults", {0});
            user.Click("btnExport");
            user.CloseWindow();
            // Comes after the request to close and is ignored: two presentations are made, not
            // three.
            user.Click("btnExport");
            EXPECT_EQ(powerpoint->presentations.size(), 1);
        });
        user.Click("btnExport");
        EXPECT_FALSE(user.form.IsOpen());
    });
    // The waiting export of c ran before the window closed.
    ASSERT_EQ(powerpoint->presentations.size(), 2);
    EXPECT_EQ(powerpoint->presentations.front().slides.size(), 3);
    EXPECT_THAT(Pages(), ElementsAre("c1"));
}

TEST_F(ChartExportTest, ClosingStopsASearchThatHoldsUpAnExport) {
    InWindow([&](const User& user) {
        FindAndSelect(user, {0});
        int yields = 0;
        // The first yield comes from the export and starts a search inside it; the second comes
        // from that search and closes the window. The export can go on only once the search has
        // returned.
        windowing.on_do_events = [&] {
            if (++yields == 1) {
                user.Click("cmdFind");
            } else if (yields == 2) {
                user.CloseWindow();
            }
        };
        user.Click("btnExport");
        EXPECT_EQ(yields, 2);
        EXPECT_FALSE(user.form.IsOpen());
    });
    EXPECT_THAT(Pages(), ElementsAre("a1", "a2"));
}

TEST_F(ChartExportTest, TheRowsFoundSoFarCanBeExportedDuringASearch) {
    files.AddFile(R"(C:\Charts\Tail\d.mlf)");
    InWindow([&](const User& user) {
        // The status bar names the folder being searched, so this runs when the search reaches
        // Tail. Row 0 is exported in the middle of the search, which then goes on to count all 4
        // files.
        OnStatus(user, R"(C:\Charts\Tail)", [&] {
            user.SelectRows("LstResults", {0});
            user.Click("btnExport");
        });
        user.Click("cmdFind");
        EXPECT_EQ(user.Text("lblFilesFound"), "4 item(s) found.");
    });
    EXPECT_THAT(Pages(), ElementsAre("a1", "a2"));
    EXPECT_THAT(feedback.messages, IsEmpty());
}

}  // namespace
}  // namespace keldrin::test
