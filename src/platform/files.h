// The file system. Paths are Windows paths on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"

namespace keldrin {

struct FileEntry {
    std::string name;
    bool is_folder = false;
    bool is_hidden = false;  // has the hidden or the system attribute
    bool is_link = false;
    std::uint64_t size = 0;
    std::optional<Date> modified;  // local time
};

// By the shell's numbers for them.
enum class SpecialFolder { Documents = 5, LocalAppData = 28 };

class Files {
public:
    virtual ~Files() = default;

    // Whether a file or folder answers to the path, which may hold wildcards, end in a backslash
    // or be a drive's root. False for an empty text and on any error.
    virtual bool PathExists(std::string_view path) const = 0;
    // The entries of a folder that match `pattern`, without "." and "..", in the file system's
    // order. A folder that cannot be read has none.
    virtual std::vector<FileEntry> List(std::string_view folder,
                                        std::string_view pattern) const = 0;
    // A text that is the same for all paths of one folder, links followed. Empty on any error.
    virtual std::string FolderIdentity(std::string_view folder) const = 0;

    // These four throw Error.
    virtual std::string Read(std::string_view path) const = 0;
    // Replaces the file as a whole; a write that fails leaves the previous file as it was.
    virtual void Write(std::string_view path, std::string_view bytes) = 0;
    virtual void Remove(std::string_view path) = 0;
    // Creates the folders above it too. A folder that exists is no error.
    virtual void CreateFolder(std::string_view path) = 0;

    // Without a final backslash; empty when the shell names none.
    virtual std::string GetSpecialFolder(SpecialFolder folder) const = 0;
    // The folder that holds the add-in's own file, without a final backslash.
    virtual std::string ModuleFolder() const = 0;
};

}  // namespace keldrin
