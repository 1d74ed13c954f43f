// Feeds arbitrary bytes to the task-list reader as a profile's list file, and checks that what it
// takes survives being written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lists/list_file.h"
#include "settings/list_location.h"
#include "tests/support/fixed_regional.h"
#include "tests/support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keldrin;
    constexpr std::string_view kProfile = "Plan";
    test::MemoryFiles files;
    const test::FixedRegional regional;
    files.AddFile(ListFilePath(files, kProfile),
                  std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<ListInfo> lists = ReadLists(files, regional, kProfile);
    WriteLists(files, regional, kProfile, lists);
    std::erase_if(lists, [](const ListInfo& list) { return list.ListName == kDeleted; });
    if (ReadLists(files, regional, kProfile) != lists) std::abort();
    return 0;
}
