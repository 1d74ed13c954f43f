/*
 * Checks both directions of the list file against exact bytes. Read and Write go through the same
 * profile name, so the tests can plant bytes at kPath and read lists, or write lists and look at
 * the bytes.
 */
#include "lists/list_file.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"

namespace keldrin::test {
namespace {

using Lists = std::vector<ListInfo>;

// The profile is Plan/A; its slash, which cannot stand in a file name, appears as ^.
constexpr std::string_view kPath =
    R"(C:\Users\Pat\AppData\Local\Varno Tools\KL Lists\KL_List_Plan^A.txt)";

struct ListFile : testing::Test, TestPlatform {
    Lists Read() const { return ReadLists(files, regional, "Plan/A"); }
    void Write(const Lists& lists) { WriteLists(files, regional, "Plan/A", lists); }
};

TEST_F(ListFile, LosesOnlyItsDamagedLines) {
    EXPECT_EQ(Read(), Lists{});
    // A line needs two separators: C|| is kept, A|B is dropped, and a fourth field is ignored. A
    // lone carriage return ends a line, but a lone line feed stays in the name.
    const std::pair<std::string_view, Lists> cases[] = {
        {"", {}},
        {"\r\n", {}},
        {"A|B\r\nC||\r\nrubbish\r\nD|UID|1,2|x", {{"C", "", ""}, {"D", "UID", "1,2"}}},
        {"A|UID|1\rB|UID|2\r\r\n", {{"A", "UID", "1"}, {"B", "UID", "2"}}},
        {"\nA\nB|UID|1\r\n", {{"\nA\nB", "UID", "1"}}},
        {"Caf\xE9|FILTER|\r\n", {{"Café", "FILTER", ""}}},
    };
    for (const auto& [bytes, lists] : cases) {
        files.AddFile(kPath, bytes);
        EXPECT_EQ(Read(), lists) << bytes;
    }
}

TEST_F(ListFile, DropsALineThatTheCodePageCouldNotWriteBack) {
    // As a code page of two-byte characters does with half of one.
    struct : FixedRegional {
        // The replacement character has no byte in the code page, and writing such a name throws,
        // so the line must be gone before WriteLists gets the lists.
        std::string FromAnsi(std::string_view bytes) const override {
            return bytes.starts_with('\x81') ? "\uFFFD|UID|1" : std::string(bytes);
        }
    } lossy;
    files.AddFile(kPath, "\x81|UID|1\r\nB|UID|2\r\n");

    WriteLists(files, lossy, "Plan/A", ReadLists(files, lossy, "Plan/A"));
    EXPECT_EQ(files.Read(kPath), "B|UID|2\r\n");
}

TEST_F(ListFile, IsWrittenInTheCodePageWithoutDeletedLists) {
    const ListInfo deleted{"DELETED"};
    // A deleted list leaves no trace in the middle, but in first place it leaves an empty line,
    // which reads back as no list.
    const std::pair<Lists, std::string_view> cases[] = {
        {{{"Café", "FILTER", "Mine"}, deleted, {"New"}}, "Caf\xE9|FILTER|Mine\r\nNew||\r\n"},
        {{deleted, {"Launch", "UID", "12,15"}}, "\r\nLaunch|UID|12,15\r\n"},
        {{deleted}, "\r\n"},
    };
    for (const auto& [lists, bytes] : cases) {
        Write(lists);
        EXPECT_EQ(files.Read(kPath), bytes);
    }
}

TEST_F(ListFile, FailuresThrowAndLeaveTheFile) {
    MemoryFiles::Node& file = files.AddFile(kPath, "A|UID|1\r\n");
    // The name cannot be written in the code page; the throw must come before the old bytes are
    // touched.
    EXPECT_THROW(Write({{"計画"}}), Error);
    file.locked = true;
    EXPECT_THROW(Read(), Error);
    EXPECT_THROW(Write({{"B"}}), Error);
    EXPECT_EQ(file.bytes, "A|UID|1\r\n");
}

}  // namespace
}  // namespace keldrin::test
