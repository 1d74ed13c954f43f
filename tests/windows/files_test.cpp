/*
 * Runs Win32Files against the real file system and checks contents, listings, folder identities
 * and error numbers. The tests make the folders they need under C:, except for the link test,
 * which reads a folder that must already stand beside the test program. Failures are told apart by
 * the number inside the thrown Error, which FailsWith matches.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/windows/scoped.h"
#include "platform/windows/win32_clock.h"
#include "platform/windows/win32_files.h"

namespace keldrin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::Property;
using testing::Throws;

// Throws calls what it is given, so the action has to be passed as a lambda and not as its result.
auto FailsWith(std::int32_t number) {
    return Throws<Error>(Property(&Error::Number, number));
}

TEST(Files, WritesListsAndRemoves) {
    Win32Files files;
    const std::string folder = R"(C:\Pläne\計画)";
    // These 40004 bytes would be cut short by zero-terminated handling, and changed or ended early
    // by text mode, which treats line ends and 0x1A specially.
    const std::string bytes = std::string(40000, '\0') + "\r\n\x1A\xFF";
    files.CreateFolder(folder);
    // Creating a folder that exists is no error, with or without a trailing backslash.
    files.CreateFolder(folder + "\\");
    files.Write(folder + "\\Ω.mtp", "first");
    // The second write must replace the first, not add to it; the listed size shows which
    // happened.
    files.Write(folder + "\\Ω.mtp", bytes);

    EXPECT_EQ(files.Read(folder + "\\Ω.MTP"), bytes);
    const std::vector<FileEntry> entries = files.List(folder + "\\", "*");
    ASSERT_THAT(entries, ElementsAre(AllOf(Field(&FileEntry::name, "Ω.mtp"),
                                           Field(&FileEntry::size, bytes.size()))));
    // Mixing local time with UTC would set the two apart by the zone's offset, far more than a
    // minute wherever that is not zero.
    EXPECT_LT(abs(Win32Clock().Now() - *entries[0].modified), std::chrono::minutes(1));
    EXPECT_THAT(files.List(R"(C:\Pläne)", "*"), ElementsAre(Field(&FileEntry::is_folder, true)));
    EXPECT_THAT(files.List(folder, "*.txt"), IsEmpty());
    // One folder has one identity, however its path is spelled: case, a "." step and a closing
    // backslash make no difference.
    EXPECT_EQ(files.FolderIdentity(folder), files.FolderIdentity(R"(c:\PLÄNE\.\計画\)"));
    EXPECT_NE(files.FolderIdentity(folder), files.FolderIdentity(R"(C:\Pläne)"));
    EXPECT_EQ(files.FolderIdentity(R"(C:\Missing)"), "");

    for (const std::string& path :
         {folder, folder + "\\", folder + "\\*.MTP", std::string("C:\\")}) {
        EXPECT_TRUE(files.PathExists(path)) << path;
    }
    files.Remove(folder + "\\Ω.mtp");
    for (const std::string& path :
         {std::string(), folder + "\\*.MTP", std::string("Q:\\"), folder + "|"}) {
        EXPECT_FALSE(files.PathExists(path)) << path;
    }
}

TEST(Files, AFailureSaysWhyAndLeavesThePreviousFile) {
    Win32Files files;
    files.CreateFolder(R"(C:\Held)");
    files.Write(R"(C:\Held\list.txt)", "kept");
    {
        // A share mode of 0 refuses every other open while the handle lives. The block ends before
        // the next read, which needs the file free again.
        const ScopedHandle lock(CreateFileW(LR"(C:\Held\list.txt)", GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
        EXPECT_THAT([&] { files.Write(R"(C:\Held\list.txt)", "lost"); },
                    FailsWith(errors::kFileAccess));
        EXPECT_THAT([&] { files.Read(R"(C:\Held\list.txt)"); }, FailsWith(errors::kFileAccess));
    }
    EXPECT_EQ(files.Read(R"(C:\Held\list.txt)"), "kept");
    // A single entry shows that the failed write left no second file behind.
    EXPECT_EQ(files.List(R"(C:\Held)", "*").size(), 1U);

    EXPECT_THAT([&] { files.Read(R"(C:\Held\none)"); }, FailsWith(errors::kFileNotFound));
    EXPECT_THAT([&] { files.Remove(R"(C:\Held\none)"); }, FailsWith(errors::kFileNotFound));
    EXPECT_THAT([&] { files.Write(R"(C:\Missing\a)", ""); }, FailsWith(errors::kPathNotFound));
    // A file already has this name, and must not be taken for an existing folder.
    EXPECT_THROW(files.CreateFolder(R"(C:\Held\list.txt)"), Error);
}

TEST(Files, KnowsALinkThatLeadsBackToItsOwnFolder) {
    const Win32Files files;
    const std::string folder = files.ModuleFolder() + "\\loop";  // made by the build

    EXPECT_THAT(files.List(folder, "*"), ElementsAre(AllOf(Field(&FileEntry::is_folder, true),
                                                           Field(&FileEntry::is_link, true))));
    EXPECT_THAT(files.List(files.ModuleFolder(), "loop"),
                ElementsAre(Field(&FileEntry::is_link, false)));
    EXPECT_NE(files.FolderIdentity(folder), "");
    // Going through the link twice ends in the same folder, so a search of subfolders can compare
    // identities to notice that it has come round.
    EXPECT_EQ(files.FolderIdentity(folder + "\\back\\back\\"), files.FolderIdentity(folder));
}

TEST(Files, KnowsTheSpecialFolders) {
    const Win32Files files;
    EXPECT_THAT(files.GetSpecialFolder(SpecialFolder::Documents), EndsWith("\\Documents"));
    EXPECT_THAT(files.GetSpecialFolder(SpecialFolder::LocalAppData), EndsWith("\\Local"));
    EXPECT_THAT(files.ModuleFolder(), EndsWith("\\tests\\windows"));
}

}  // namespace
}  // namespace keldrin
