/*
 * Keeps a tree of nodes under root_, keyed by lower-case name, so that paths match in any letter
 * case while entries keep the spelling given. Tests build the tree and adjust the nodes that
 * AddFile and AddFolder return. Lookups go through Find, which follows links, and UsableFile turns
 * missing, locked or folder paths into errors for Read, Write and Remove. Nodes do not move when
 * others are added, so a reference holds until its node is removed.
 */
#include "tests/support/memory_files.h"

#include <fstream>
#include <sstream>

#include "common/text.h"
#include "platform/error.h"

namespace keldrin::test {
namespace {

std::string_view FolderOf(std::string_view path) {
    return path.substr(0, path.rfind('\\'));
}

std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('\\') + 1);
}

// A star stands for nothing or takes one character and tries again: "*.mtp" drops the "a" of
// "a.mtp" and then matches. Letter case counts here, so List compares in lower case.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        return Matches(name, pattern.substr(1)) ||
               (!name.empty() && Matches(name.substr(1), pattern));
    }
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) &&
           Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

MemoryFiles::Node& MemoryFiles::AddFile(std::string_view path, std::string_view bytes) {
    Node& file = AddFolder(FolderOf(path)).children[AsciiLower(NameOf(path))];
    // A node that already exists keeps its lock; entry and bytes are replaced.
    file.entry = {.name = std::string(NameOf(path)),
                  .size = bytes.size(),
                  .modified = MakeDate(2026, 1, 2, 15, 4, 5)};
    file.bytes = bytes;
    return file;
}

MemoryFiles::Node& MemoryFiles::AddFolder(std::string_view path) {
    Node* node = &root_;
    for (const std::string& name : Split(path, "\\")) {
        // A trailing or doubled backslash leaves an empty part, which must not become a folder.
        if (name.empty()) continue;
        const Node folder{.entry = {.name = name, .is_folder = true}};
        node = &node->children.try_emplace(AsciiLower(name), folder).first->second;
    }
    return *node;
}

void MemoryFiles::AddSourceFile(std::string_view path, std::string_view source_path) {
    const std::string name = KELDRIN_SOURCE_DIR "/" + std::string(source_path);
    const std::ifstream file(name, std::ios::binary);
    if (!file) throw Error(errors::kFileNotFound, "File not found: " + name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    AddFile(path, bytes.str());
}

void MemoryFiles::AddSampleTemplates(const std::string& folder) {
    for (const std::string name : {"Keldrin.MTP", "KeldrinDesc.MTP", "KeldrinItemDesc.MTP"}) {
        AddSourceFile(folder + '\\' + name, "samples/templates/" + name);
    }
}

bool MemoryFiles::PathExists(std::string_view path) const {
    // A path with a wildcard, such as "C:\Keldrin\*.MTP", exists if something in its folder
    // matches.
    return Find(path) || (Contains(path, "\\") && !List(FolderOf(path), NameOf(path)).empty());
}

std::vector<FileEntry> MemoryFiles::List(std::string_view folder, std::string_view pattern) const {
    std::vector<FileEntry> entries;
    const Node* node = Find(folder);
    if (!node || node->locked) return entries;
    const std::string lower_pattern = AsciiLower(pattern);
    for (const auto& [name, child] : node->children) {
        if (Matches(name, lower_pattern)) entries.push_back(child.entry);
    }
    return entries;
}

std::string MemoryFiles::FolderIdentity(std::string_view folder) const {
    const Node* node = Find(folder);
    // Find gives the target of a link, so a link and its folder share one identity. A missing
    // folder has an empty one.
    return node ? std::to_string(reinterpret_cast<std::uintptr_t>(node)) : "";
}

std::string MemoryFiles::Read(std::string_view path) const {
    return UsableFile(path).bytes;
}

void MemoryFiles::Write(std::string_view path, std::string_view bytes) {
    const Node* folder = Find(FolderOf(path));
    if (!folder) throw Error(errors::kPathNotFound, "Path not found: " + std::string(path));
    if (folder->locked) throw Error(errors::kFileAccess, "Access denied: " + std::string(path));
    // Called for its errors alone: a locked file or a folder of this name stops the write before
    // AddFile replaces anything.
    if (Find(path)) UsableFile(path);
    AddFile(path, bytes);
}

void MemoryFiles::Remove(std::string_view path) {
    UsableFile(path);
    AddFolder(FolderOf(path)).children.erase(AsciiLower(NameOf(path)));
}

std::string MemoryFiles::GetSpecialFolder(SpecialFolder folder) const {
    return folder == SpecialFolder::Documents ? R"(C:\Users\Pat\Documents)"
                                              : R"(C:\Users\Pat\AppData\Local)";
}

const MemoryFiles::Node* MemoryFiles::Find(std::string_view path) const {
    const Node* node = &root_;
    for (const std::string& name : Split(AsciiLower(path), "\\")) {
        if (name.empty()) continue;
        const auto child = node->children.find(name);
        if (child == node->children.end()) return nullptr;
        // A link restarts the search at the root with its target, and the remaining names are
        // looked up from there. A link to nothing ends the search.
        node = child->second.entry.is_link ? Find(child->second.link_target) : &child->second;
        if (!node) return nullptr;
    }
    // An empty path leads to the root, which counts as not found.
    return node == &root_ ? nullptr : node;
}

const MemoryFiles::Node& MemoryFiles::UsableFile(std::string_view path) const {
    const Node* node = Find(path);
    if (!node) throw Error(errors::kFileNotFound, "File not found: " + std::string(path));
    if (node->locked || node->entry.is_folder) {
        throw Error(errors::kFileAccess, "Access denied: " + std::string(path));
    }
    return *node;
}

}  // namespace keldrin::test
