// The file system and the shell's special folders, through the wide functions.
#pragma once

#include "platform/files.h"

namespace keldrin {

class Win32Files final : public Files {
public:
    bool PathExists(std::string_view path) const override;
    std::vector<FileEntry> List(std::string_view folder, std::string_view pattern) const override;
    std::string FolderIdentity(std::string_view folder) const override;

    std::string Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;
    void CreateFolder(std::string_view path) override;

    std::string GetSpecialFolder(SpecialFolder folder) const override;
    std::string ModuleFolder() const override;
};

}  // namespace keldrin
