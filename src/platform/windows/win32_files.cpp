#include "platform/windows/win32_files.h"

#include <shlobj.h>

#include <array>

#include "platform/windows/com_error.h"
#include "platform/windows/module.h"
#include "platform/windows/scoped.h"
#include "platform/windows/system_time.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Error FileError(DWORD code, std::string_view path,
                std::source_location where = std::source_location::current()) {
    const std::int32_t number = code == ERROR_FILE_NOT_FOUND   ? errors::kFileNotFound
                                : code == ERROR_PATH_NOT_FOUND ? errors::kPathNotFound
                                                               : errors::kFileAccess;
    return {number, SystemMessage(code) + ": " + std::string(path), where};
}

ScopedHandle Open(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags = 0) {
    return ScopedHandle(NullIfInvalid(
        CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr)));
}

// Answers the Win32 error code, once the bytes are on the disk.
DWORD WriteThrough(const std::wstring& path, std::string_view bytes) {
    const ScopedHandle file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    const bool succeeded =
        file &&
        WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        FlushFileBuffers(file.get());
    if (!succeeded) return GetLastError();
    return written == bytes.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

std::uint64_t Combine(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32U | low;
}

std::optional<Date> LocalDateOf(const FILETIME& time) {
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (Combine(time.dwHighDateTime, time.dwLowDateTime) == 0 ||
        !FileTimeToSystemTime(&time, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    return FromSystemTime(local);
}

// A folder that is synchronised with a cloud is a reparse point too, but no link. Wine gives its
// links no tag.
bool IsLinkTag(DWORD reparse_tag) {
    return reparse_tag == 0 || IsReparseTagNameSurrogate(reparse_tag);
}

FileEntry EntryOf(const WIN32_FIND_DATAW& found) {
    const auto has = [&](DWORD attributes) { return (found.dwFileAttributes & attributes) != 0; };
    return {.name = Narrow(found.cFileName),
            .is_folder = has(FILE_ATTRIBUTE_DIRECTORY),
            .is_hidden = has(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            .is_link = has(FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkTag(found.dwReserved0),
            .size = Combine(found.nFileSizeHigh, found.nFileSizeLow),
            .modified = LocalDateOf(found.ftLastWriteTime)};
}

std::vector<FileEntry> Matches(std::string_view pattern) {
    std::vector<FileEntry> entries;
    WIN32_FIND_DATAW found{};
    const Scoped<HANDLE, FindClose> search(
        NullIfInvalid(FindFirstFileW(Widen(pattern).c_str(), &found)));
    for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found)) {
        FileEntry entry = EntryOf(found);
        if (entry.name != "." && entry.name != "..") entries.push_back(std::move(entry));
    }
    return entries;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool Win32Files::PathExists(std::string_view path) const {
    if (path.empty()) return false;
    return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES ||
           !Matches(path).empty();
}

std::vector<FileEntry> Win32Files::List(std::string_view folder, std::string_view pattern) const {
    if (folder.empty()) return {};
    return Matches(std::string(folder).append(folder.ends_with('\\') ? "" : "\\").append(pattern));
}

std::string Win32Files::FolderIdentity(std::string_view folder) const {
    const ScopedHandle handle =
        Open(Widen(folder), FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &info)) return {};
    const std::uint64_t index = Combine(info.nFileIndexHigh, info.nFileIndexLow);
    if (index == 0) return {};  // some network file systems number nothing
    return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(index);
}

std::string Win32Files::Read(std::string_view path) const {
    const std::wstring wide_path = Widen(path);
    const ScopedHandle file = Open(wide_path, GENERIC_READ, OPEN_EXISTING);
    std::string bytes;
    std::array<char, 16384> block{};
    DWORD count = 0;
    while (file && ReadFile(file.get(), block.data(), block.size(), &count, nullptr)) {
        if (count == 0) return bytes;
        bytes.append(block.data(), count);
    }
    throw FileError(GetLastError(), path);
}

void Win32Files::Write(std::string_view path, std::string_view bytes) {
    const std::wstring target = Widen(path);
    const std::wstring draft = target + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    DWORD code = WriteThrough(draft, bytes);
    if (code == ERROR_SUCCESS) {
        if (MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return;
        code = GetLastError();
    }
    DeleteFileW(draft.c_str());
    throw FileError(code, path);
}

void Win32Files::Remove(std::string_view path) {
    const std::wstring wide_path = Widen(path);
    if (!DeleteFileW(wide_path.c_str())) throw FileError(GetLastError(), path);
}

void Win32Files::CreateFolder(std::string_view path) {
    const std::wstring wide_path = Widen(path);
    const int code = SHCreateDirectoryExW(nullptr, wide_path.c_str(), nullptr);
    if (!IsFolder(wide_path)) throw FileError(code, path);
}

std::string Win32Files::GetSpecialFolder(SpecialFolder folder) const {
    std::array<wchar_t, MAX_PATH> buffer{};
    if (!SHGetSpecialFolderPathW(nullptr, buffer.data(), static_cast<int>(folder), FALSE)) {
        return {};
    }
    std::string path = Narrow(buffer.data());
    if (path.ends_with('\\')) path.pop_back();
    return path;
}

std::string Win32Files::ModuleFolder() const {
    const std::string path = ModulePath();
    return path.substr(0, path.rfind('\\'));
}

}  // namespace keldrin
