/*
 * Looks the program's path up in two registry places, starts it, and shows one and the same
 * message whether the path is missing or the start fails.
 */
#include "shell/system_info.h"

#include <optional>
#include <string>

namespace keldrin {
namespace {

// A value that is no plain text reads as an empty one.
std::optional<std::string> GetKeyValue(const Registry& registry, const char* key,
                                       std::string_view name) {
    const auto value = registry.Read({Hive::LocalMachine, key}, name);
    if (!value) return std::nullopt;
    return value->type == ValueType::Text ? value->data : "";
}

// Empty when the registry names no such program.
std::string SysInfoPath(const Registry& registry, const Files& files) {
    // A PATH value that exists decides the matter, even when it is empty; the second key is read
    // only when this one is absent.
    if (auto path = GetKeyValue(registry, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH")) {
        return *path;
    }
    const auto folder =
        GetKeyValue(registry, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO");
    if (!folder || folder->empty()) return {};
    // A folder C:\Info gives C:\Info\MSINFO32.EXE, which must exist to be returned.
    const std::string path = *folder + R"(\MSINFO32.EXE)";
    return files.PathExists(path) ? path : "";
}

}  // namespace

void StartSysInfo(const Registry& registry, const Files& files, Desktop& desktop,
                  Feedback& feedback) {
    const std::string path = SysInfoPath(registry, files);
    // The empty path is tested first, so StartProgram is never called with it.
    if (path.empty() || !Attempt([&] { desktop.StartProgram(path); })) {
        feedback.ShowMessage("System Information Is Unavailable At This Time", WordWrap::Off);
    }
}

}  // namespace keldrin
