/*
 * Runs the chart search of the export window over an in-memory file tree and compares the rows,
 * the count and the status text with what the tree holds. A test shapes the tree first, then types
 * and clicks inside InWindow. The click on cmdFind returns only when the search has ended, so
 * anything that must happen halfway is hung on a status text with OnStatus before that click.
 */
#include "tests/export/export_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChartSearchTest : public ExportFixture {
protected:
    ChartSearchTest() {
        // The extensions differ in kind and case, and b holds both a file and a subfolder, so the
        // row order shows that three.mlf in b\z comes before two.MLE in b.
        for (const char* file : {R"(a\one.mlf)", R"(b\two.MLE)", R"(b\z\three.mlf)", "top.mlb"}) {
            files.AddFile(R"(C:\Charts\)" + std::string(file));
        }
    }

    void AddLink(std::string_view path, std::string_view target) {
        MemoryFiles::Node& link = files.AddFolder(path);
        // The target is not checked here, which lets a test make a broken link or a loop.
        link.entry.is_link = true;
        link.link_target = target;
    }
};

TEST_F(ChartSearchTest, ListsVisibleChartsDepthFirst) {
    // From here on come entries that must give no row: a foreign extension, a folder named like a
    // chart, a hidden file, and charts inside a hidden and a locked folder.
    files.AddFile(R"(C:\Charts\notes.txt)");
    files.AddFolder(R"(C:\Charts\folder.mlf)");
    files.AddFile(R"(C:\Charts\hidden.mlf)").entry.is_hidden = true;
    files.AddFile(R"(C:\Charts\hidden\no.mlf)");
    files.AddFolder(R"(C:\Charts\hidden)").entry.is_hidden = true;
    files.AddFile(R"(C:\Charts\locked\no.mlf)");
    files.AddFolder(R"(C:\Charts\locked)").locked = true;

    InWindow([&](const User& user) {
        user.Type("fldLookIn", R"(C:\Charts\\)");
        user.Click("cmdFind");
        EXPECT_THAT(Names(user), ElementsAre("one.mlf", "three.mlf", "two.MLE", "top.mlb"));
        EXPECT_THAT(Cells(user, ResultList::kFolder), ElementsAre(R"(\a)", R"(\b\z)", R"(\b)", ""));
        EXPECT_EQ(user.Text("lblFilesFound"), "4 item(s) found.");
        EXPECT_EQ(user.Text("fldLookIn"), R"(C:\Charts)");
        EXPECT_EQ(user.Text("StatusBar"), "");
        EXPECT_FALSE(user.CanUse("btnStop"));

        windowing.on_do_events = [] { ADD_FAILURE() << "One folder alone is listed in one go"; };
        // The first search went into subfolders, so this click turns that off and leaves only the
        // chart directly in the folder.
        user.Click("ckSubDir");
        user.Click("cmdFind");
        EXPECT_THAT(Names(user), ElementsAre("top.mlb"));
    });
}

TEST_F(ChartSearchTest, TheFolderCellLosesOnlyTheLeadingSearchedText) {
    files.AddFile(R"(\Plans\2026\Plans\a.mlf)");
    InWindow([&](const User& user) {
        user.Type("fldLookIn", R"(\Plans)");
        user.Click("cmdFind");
        // Only the prefix is cut: \Plans\2026\Plans becomes \2026\Plans, with its second \Plans
        // intact.
        EXPECT_THAT(Cells(user, ResultList::kFolder), ElementsAre(R"(\2026\Plans)"));

        user.Type("fldLookIn", "");
        user.Click("cmdFind");
        EXPECT_EQ(Cells(user, ResultList::kFolder).at(0), R"(C:\Charts\a)");
    });
}

TEST_F(ChartSearchTest, FollowsOnlyLinksThatLeadOutOfTheTree) {
    files.AddFile(R"(C:\above.mlf)");
    files.AddFile(R"(D:\Other\far.mlf)");
    // The first three links lead to the searched folder, to a place inside it and to its parent;
    // following them would list charts twice or never end.
    AddLink(R"(C:\Charts\a\to root)", R"(C:\Charts)");
    AddLink(R"(C:\Charts\a\to later sibling)", R"(C:\Charts\b\z)");
    AddLink(R"(C:\Charts\a\up)", "C:");
    AddLink(R"(C:\Charts\broken)", R"(E:\Nowhere)");
    AddLink(R"(C:\Charts\out)", R"(D:\Other)");
    AddLink(R"(D:\Other\loop)", R"(D:\Other)");

    InWindow([&](const User& user) {
        user.Click("cmdFind");
        // D:\Other gives one row in spite of its loop, and that row comes after the searched
        // folder's own files, unlike those of real subfolders.
        EXPECT_THAT(Cells(user, ResultList::kFolder),
                    ElementsAre(R"(\a)", R"(\b\z)", R"(\b)", "", R"(\out)"));
    });
}

TEST_F(ChartSearchTest, StopKeepsTheRowsAndLetsAFolderAtItsLastEntryFinish) {
    InWindow([&](const User& user) {
        OnStatus(user, R"(C:\Charts\b\z\three.mlf)", [&] { user.Click("btnStop"); });
        user.Click("cmdFind");
        // three.mlf has no row yet when its path is shown, so it is lost; b still finishes with
        // two.MLE, and top.mlb is never reached.
        EXPECT_THAT(Names(user), ElementsAre("one.mlf", "two.MLE"));
        EXPECT_EQ(user.Text("lblFilesFound"), "2 item(s) found.");
    });
}

TEST_F(ChartSearchTest, FindDuringASearchEmptiesTheListAndStopsIt) {
    InWindow([&](const User& user) {
        OnStatus(user, R"(C:\Charts\b)", [&] {
            user.Click("cmdFind");
            EXPECT_EQ(user.Text("lblFilesFound"), "");
        });
        user.Click("cmdFind");
        EXPECT_THAT(Names(user), IsEmpty());
        EXPECT_EQ(user.Text("lblFilesFound"), "0 item(s) found.");

        // The stop must not outlast the search it ended: the next click runs a full one.
        user.Click("cmdFind");
        EXPECT_EQ(user.Text("lblFilesFound"), "4 item(s) found.");
    });
}

TEST_F(ChartSearchTest, ClosingTheWindowStopsIt) {
    InWindow([&](const User& user) {
        OnStatus(user, R"(C:\Charts\b)", [&] { user.CloseWindow(); });
        user.Click("cmdFind");
        EXPECT_FALSE(user.form.IsOpen());
        EXPECT_THAT(Names(user), ElementsAre("one.mlf"));
    });
}

TEST_F(ChartSearchTest, ASortDuringTheSearchHoldsForTheRowsFoundLater) {
    InWindow([&](const User& user) {
        OnStatus(user, R"(C:\Charts\b)", [&] { user.ClickColumn("LstResults", 0); });
        user.Click("cmdFind");
        // The click in mid-search set a descending order by name, and each later row has to be put
        // in its place rather than at the end.
        EXPECT_THAT(Names(user), ElementsAre("two.MLE", "top.mlb", "three.mlf", "one.mlf"));
    });
}

}  // namespace
}  // namespace keldrin::test
