#include "lists/list_file.h"

#include <utility>

#include "common/text.h"
#include "platform/error.h"
#include "settings/list_location.h"
#include "settings/registry_values.h"

namespace keldrin {
namespace {

constexpr std::string_view kSeparator = "|";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLastListSelected = "LastListSelected";

// Not by way of PathExists, which takes a file that is out of reach for one that is not there.
std::string ReadIfPresent(const Files& files, std::string_view path) {
    try {
        return files.Read(path);
    } catch (const Error& error) {
        if (error.Number() == errors::kFileNotFound || error.Number() == errors::kPathNotFound) {
            return {};
        }
        throw;
    }
}

// A line ends at CR or CR LF. LF alone is an ordinary character.
std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines = Split(bytes, "\r");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].starts_with('\n')) lines[i].erase(0, 1);
    }
    return lines;
}

std::string Line(const ListInfo& list) {
    return Join({list.ListName, list.ListType, list.ListData}, kSeparator);
}

}  // namespace

std::vector<ListInfo> ReadLists(const Files& files, const Regional& regional,
                                std::string_view profile_name) {
    std::vector<ListInfo> lists;
    for (const std::string& bytes :
         Lines(ReadIfPresent(files, ListFilePath(files, profile_name)))) {
        // Decoded first: the second byte of a two-byte character may equal the separator.
        std::vector<std::string> fields = Split(regional.FromAnsi(bytes), kSeparator);
        if (fields.size() < 3) continue;
        ListInfo list{std::move(fields[0]), std::move(fields[1]), std::move(fields[2])};
        // A line that cannot be written back would stand in the way of every save.
        if (regional.ToAnsi(Line(list))) lists.push_back(std::move(list));
    }
    return lists;
}

void WriteLists(Files& files, const Regional& regional, std::string_view profile_name,
                const std::vector<ListInfo>& lists) {
    std::string text;
    for (const ListInfo& list : lists) {
        if (list.ListName != kDeleted) {
            text.append(Line(list)).append(kLineEnd);
        } else if (&list == &lists.front()) {
            text = kLineEnd;
        }
    }
    const std::optional<std::string> bytes = regional.ToAnsi(text);
    if (!bytes) throw Error(errors::kInvalidArgument, "The system's code page cannot hold a list");
    files.CreateFolder(ListFolder(files));
    files.Write(ListFilePath(files, profile_name), *bytes);
}

bool FitsListFile(const Regional& regional, std::string_view text) {
    return text != kDeleted && text.find_first_of("|\r\n") == std::string_view::npos &&
           regional.ToAnsi(text).has_value();
}

std::string LastListSelected(const Registry& registry, std::string_view profile_name) {
    return GetRegString(registry, ProfileSection(profile_name), kLastListSelected, "");
}

void SaveLastListSelected(Registry& registry, std::string_view profile_name,
                          std::string_view list_name) {
    SaveRegString(registry, ProfileSection(profile_name), kLastListSelected, list_name);
}

}  // namespace keldrin
