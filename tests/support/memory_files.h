// A file system in memory, with Windows paths, links, and files that can be locked against use.
#pragma once

#include <map>

#include "platform/files.h"

namespace keldrin::test {

class MemoryFiles : public Files {
public:
    struct Node {
        FileEntry entry;
        std::string bytes;
        std::string link_target;  // for a folder whose entry is a link
        bool locked = false;      // it can be neither read, listed, replaced nor removed
        std::map<std::string, Node> children;  // by lower-case name
    };

    // Both create the folders above, and give the node for a test to adjust.
    Node& AddFile(std::string_view path, std::string_view bytes = {});
    Node& AddFolder(std::string_view path);
    // Adds a copy of one of the project's own files, such as "samples/templates/Keldrin.MTP".
    void AddSourceFile(std::string_view path, std::string_view source_path);
    void AddSampleTemplates(const std::string& folder);

    bool PathExists(std::string_view path) const override;
    std::vector<FileEntry> List(std::string_view folder, std::string_view pattern) const override;
    std::string FolderIdentity(std::string_view folder) const override;
    std::string Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;
    void CreateFolder(std::string_view path) override { AddFolder(path); }
    std::string GetSpecialFolder(SpecialFolder folder) const override;
    std::string ModuleFolder() const override { return R"(C:\Keldrin)"; }

private:
    const Node* Find(std::string_view path) const;
    const Node& UsableFile(std::string_view path) const;

    Node root_;
};

}  // namespace keldrin::test
