// Writes a ZIP archive whose files are stored without compression.
#pragma once

#include <span>
#include <string>

namespace keldrin::standin {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// Throws Error beyond the format's 65535 files or 4 GB.
std::string Zip(std::span<const ZipEntry> entries);

}  // namespace keldrin::standin
