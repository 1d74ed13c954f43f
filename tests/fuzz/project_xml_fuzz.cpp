// Feeds arbitrary text to the schedule stand-in as a Project XML file, and reads back the
// calculated fields that the add-in reads, as a run after opening the file does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/error.h"
#include "standins/project/project_host.h"
#include "tests/support/fixed_regional.h"
#include "tests/support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keldrin;
    constexpr std::string_view kPath = R"(C:\Plan.xml)";
    // Enough tasks to reach links and summaries, few enough to keep each input quick.
    constexpr std::size_t kTasksRead = 50;
    test::MemoryFiles files;
    const test::FixedRegional regional;
    files.AddFile(kPath, std::string_view(reinterpret_cast<const char*>(data), size));
    standin::ProjectHost host(files, regional);
    try {
        host.OpenFile(kPath);
    } catch (const Error&) {
        return 0;  // a refusal is the right answer to most inputs
    }
    const auto& tasks = host.GetSchedule().tasks;
    for (std::size_t row = 0; row < tasks.size() && row < kTasksRead; ++row) {
        if (tasks[row].blank) continue;
        for (const char* field : {"Start", "Finish", "Duration", "Total Slack", "Late Finish",
                                  "Constraint Date", "Deadline", "Unique ID Predecessors",
                                  "Unique ID Successors", "Predecessors", "Outline Level"}) {
            host.FieldText(tasks[row].unique_id, field);
        }
    }
    return 0;
}
