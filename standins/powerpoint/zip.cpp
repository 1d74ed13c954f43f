/*
 * Builds a ZIP archive in memory. Zip makes one pass over the entries, growing the stored files
 * and the directory side by side, and closes with a record that tells where the directory starts.
 * Field writes each number and refuses those that do not fit.
 */
#include "standins/powerpoint/zip.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/error.h"

namespace keldrin::standin {
namespace {

constexpr std::uint32_t kFileSignature = 0x04034B50;
constexpr std::uint32_t kDirectorySignature = 0x02014B50;
constexpr std::uint32_t kEndSignature = 0x06054B50;
constexpr std::uint16_t kFormatVersion = 20;

std::uint32_t Crc32(std::string_view bytes) {
    static constexpr auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            std::uint32_t crc = byte;
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
            table[byte] = crc;
        }
        return table;
    }();
    std::uint32_t crc = ~0U;
    // The cast keeps only the low eight bits, so a negative char still picks the right entry.
    for (const char byte : bytes) crc = crc >> 8 ^ kTable[static_cast<std::uint8_t>(crc ^ byte)];
    return ~crc;
}

// A number in `size` bytes, the lowest first.
std::string Field(int size, std::uint64_t number) {
    std::string bytes;
    for (int i = 0; i < size; ++i, number >>= 8) bytes += static_cast<char>(number & 0xFF);
    // Whatever the shifts leave did not fit: in two bytes 65535 passes, but 65536 leaves 1.
    if (number != 0) throw Error(errors::kOverflow, "Too large for a ZIP archive");
    return bytes;
}

// What a file's own header and its record in the directory have in common.
std::string Description(const ZipEntry& entry) {
    // The day is in the low five bits and the month above it: 1 << 5 | 1 is 0x21.
    constexpr std::uint16_t kFirstOfJanuary1980 = 0x21;
    // The size comes twice, as compressed and as original, which are equal here.
    return Field(2, kFormatVersion) + Field(2, 0 /* flags */) + Field(2, 0 /* compression */) +
           Field(2, 0 /* time */) + Field(2, kFirstOfJanuary1980) + Field(4, Crc32(entry.bytes)) +
           Field(4, entry.bytes.size()) + Field(4, entry.bytes.size()) +
           Field(2, entry.name.size()) + Field(2, 0 /* extra length */);
}

}  // namespace

std::string Zip(std::span<const ZipEntry> entries) {
    std::string files;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const std::string description = Description(entry);
        // Records the file's offset, so it must come before `files` grows. A first file named "a"
        // with 5 bytes puts the next at 30 + 1 + 5 = 36.
        directory += Field(4, kDirectorySignature) + Field(2, kFormatVersion) + description +
                     Field(2, 0 /* comment length */) + Field(2, 0 /* disk */) +
                     Field(6, 0 /* attributes */) + Field(4, files.size()) + entry.name;
        files += Field(4, kFileSignature) + description + entry.name + entry.bytes;
    }
    return files + directory + Field(4, kEndSignature) + Field(4, 0 /* disks */) +
           Field(2, entries.size()) + Field(2, entries.size()) + Field(4, directory.size()) +
           Field(4, files.size()) + Field(2, 0 /* comment length */);
}

}  // namespace keldrin::standin
