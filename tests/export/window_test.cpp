/*
 * Checks what the export window keeps and shows apart from the search itself: stored rules, the
 * searched folder, removing rows, and the text and order of sizes and times. Files, regional
 * settings and profile values are put in place before the window opens. The registry and the
 * profile outlive the window, so a test can open a second window, or read the profile afterwards,
 * to see what was kept.
 */
#include "settings/registry_values.h"
#include "tests/export/export_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;

class ExportWindowTest : public ExportFixture {
protected:
    // Returns a reference to the stored entry, so a test can set its size or time in the same
    // statement.
    FileEntry& AddChart(const std::string& name) {
        return files.AddFile(R"(C:\Charts\)" + name).entry;
    }
};

TEST_F(ExportWindowTest, RulesAreKeptAsTypedForTheNextWindow) {
    InWindow([&](const User& user) {
        EXPECT_EQ(user.form.OuterHeight(), 6180);
        user.Click("mnuCustSettings");
        EXPECT_EQ(user.form.OuterHeight(), 8670);
        EXPECT_EQ(user.Text("mnuCustSettings"), "Hide Custom Settings");
        user.Type("txtKeyword4", " Master");
        user.Type("txtTop2", "1,5");
        // The text reaches the registry while it is typed, before the window closes, and
        // unchecked: 1,5 is no valid measure but is kept.
        EXPECT_EQ(GetRegString(registry, kOptionsSection, "txtTop2", ""), "1,5");
        user.Click("mnuCustSettings");
        EXPECT_EQ(user.form.OuterHeight(), 6180);
    });
    // A different profile name must not change the rules, which shows that they are not stored per
    // profile.
    settings.CurrentProfile().SetProfileName("Another");
    InWindow([&](const User& user) {
        EXPECT_EQ(user.Text("txtKeyword4"), " Master");
        EXPECT_EQ(user.Text("txtTop2"), "1,5");
    });
}

TEST_F(ExportWindowTest, TheFolderComesFromTheProfileOrThePickerAndFindNotesIt) {
    settings.CurrentProfile().SetLookIn(R"(C:\)");
    // The first reply leaves the field as it was, with the closing backslash of the profile's
    // folder dropped; the second replaces it.
    windowing.replies = {"", R"(D:\Picked)"};
    InWindow([&](const User& user) {
        user.Click("btnLookInBrowse");
        EXPECT_EQ(user.Text("fldLookIn"), "C:");
        user.Click("btnLookInBrowse");
        user.Click("cmdFind");
    });
    EXPECT_EQ(settings.CurrentProfile().fldLookIn(), R"(D:\Picked)");
    // Reading the stored options again loses the folder, so cmdFind had put it only in the profile
    // object in memory.
    settings.CurrentProfile().RetrieveExportOptions();
    EXPECT_EQ(settings.CurrentProfile().fldLookIn(), "") << "Only an export saves it";
}

TEST_F(ExportWindowTest, TheButtonAndThreeKeysRemoveTheSelectedRows) {
    for (const char* name : {"a.mlf", "b.mlf", "c.mlf", "d.mlf", "e.mlf", "f.mlf"}) AddChart(name);
    InWindow([&](const User& user) {
        user.Click("btnRemove");
        EXPECT_EQ(user.Text("lblFilesFound"), "No Files Found");
        user.Click("cmdFind");
        user.SelectRows("LstResults", {1, 2});
        // A key outside the three must leave the rows and the selection alone, as the button then
        // removes those same two rows, b and c.
        user.PressKeyIn("LstResults", 'E');
        EXPECT_EQ(Names(user).size(), 6);
        user.Click("btnRemove");
        user.ClickColumn("LstResults", ResultList::kName);
        EXPECT_THAT(Names(user), ElementsAre("f.mlf", "e.mlf", "d.mlf", "a.mlf"));
        for (const int key : {8, 46, 68}) {
            // Row 1 is the second row, and the rows below it move up after each removal, so e, d
            // and a go in turn.
            user.SelectRows("LstResults", {1});
            user.PressKeyIn("LstResults", key);
        }
        EXPECT_THAT(Names(user), ElementsAre("f.mlf"));
        EXPECT_EQ(user.Text("lblFilesFound"), "1 item(s) found.");
    });
}

TEST_F(ExportWindowTest, SizesShowInKilobytesAndSortByTheirBytes) {
    regional.day_first = true;
    // The largest size that is still rounded to whole kilobytes; one half kilobyte more shows as
    // 156024,5.
    constexpr std::uint64_t kLargestRounded = 156024 * 1024ULL;
    AddChart("a.mlf").size = 2560;
    AddChart("b.mlf").size = 5ULL << 30;
    AddChart("c.mlf").size = 1536;
    AddChart("d.mlf").size = kLargestRounded + 512;
    AddChart("e.mlf").size = kLargestRounded;
    AddChart("f.mlf").size = 0;
    InWindow([&](const User& user) {
        user.Click("cmdFind");
        // A half goes to the even number, so 2560 bytes (2.5K) and 1536 bytes (1.5K) both show 2K.
        // Above the limit the K is missing until a sort writes the cells anew.
        EXPECT_THAT(Cells(user, ResultList::kSize),
                    ElementsAre("2K", "5242880", "2K", "156024,5", "156024K", "0K"));
        user.ClickColumn("LstResults", ResultList::kSize);
        EXPECT_THAT(Cells(user, ResultList::kSize),
                    ElementsAre("5242880K", "156024,5K", "156024K", "2K", "2K", "0K"));
        user.ClickColumn("LstResults", ResultList::kSize);
        // c comes before a although both show 2K, because 1536 is less than 2560: the order comes
        // from the bytes and not from the cell text.
        EXPECT_THAT(Names(user), ElementsAre("f.mlf", "c.mlf", "a.mlf", "e.mlf", "d.mlf", "b.mlf"));
        user.ClickColumn("LstResults", ResultList::kName);
        EXPECT_EQ(Names(user).at(0), "f.mlf") << "Each column starts descending";
    });
}

TEST_F(ExportWindowTest, TimesKeepTheirOrderThroughSortsUnderDayFirstSettings) {
    regional.day_first = true;
    AddChart("a.mlf").modified = MakeDate(2026, 2, 1, 15, 4, 5);
    AddChart("b.mlf").modified = std::nullopt;
    AddChart("c.mlf").modified = MakeDate(2026, 1, 3, 9);
    InWindow([&](const User& user) {
        user.Click("cmdFind");
        // The days and months are chosen to be interchangeable: if 01/02 and 03/01 were read month
        // first, 1 February would become 2 January and 3 January would become 1 March, and the
        // order would turn round.
        EXPECT_THAT(Cells(user, ResultList::kModified),
                    ElementsAre("01/02/2026 15:04:05", " ", "03/01/2026 09:00:00"));
        user.ClickColumn("LstResults", ResultList::kModified);
        user.ClickColumn("LstResults", ResultList::kModified);
        // The second click gives the ascending order, in which a missing time comes first; after a
        // sort the cells show the month before the day.
        EXPECT_THAT(Cells(user, ResultList::kModified),
                    ElementsAre(" ", "01/03/2026 09:00:00", "02/01/2026 15:04:05"));
    });
}

TEST_F(ExportWindowTest, SortsMoreRowsThanSixteenBitsCanCount) {
    // The 33001 rows exceed 32767, the largest signed 16-bit number. Each name repeats its size,
    // so row 0 must hold 33000.mlf and the last row 0.mlf.
    for (int size = 0; size <= 33000; ++size) AddChart(std::to_string(size) + ".mlf").size = size;
    InWindow([&](const User& user) {
        user.Click("ckSubDir");
        user.Click("cmdFind");
        user.ClickColumn("LstResults", ResultList::kSize);
        const std::vector<std::string> names = Names(user);
        // Stops the test here if rows are missing, since the loop below indexes names without a
        // check.
        ASSERT_EQ(names.size(), 33001);
        for (int row = 0; row <= 33000; ++row) {
            ASSERT_EQ(names[row], std::to_string(33000 - row) + ".mlf") << "row " << row;
        }
    });
}

}  // namespace
}  // namespace keldrin::test
