// The lists of one profile as the list manager holds them: read from its file, edited in memory
// and written back as a whole. Failures of the file are reported here and answered with false.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/feedback.h"
#include "lists/list_file.h"

namespace keldrin {

inline constexpr std::string_view kListManagerOwner = "Form frmListMgmt";

// Whether the list's data is a filter's name, as an untyped list's will be, or else Unique IDs.
bool IsFilterList(const ListInfo& list);

class HeldLists {
public:
    HeldLists(Files& files, const Regional& regional, Feedback& feedback)
        : files_(files), regional_(regional), feedback_(feedback) {}

    // Drops what was held for that profile's lists, of which the first is shown. There is at least
    // one, unless the file cannot be read: then none is held, so that nothing can be saved over it.
    void Load(std::string_view profile_name);

    const std::string& Profile() const { return CurProfile; }
    const std::vector<ListInfo>& All() const { return ProfileLists; }
    // The last list of exactly this name.
    std::optional<std::size_t> IndexOf(std::string_view name) const;
    ListInfo& At(std::size_t index) { return ProfileLists.at(index); }
    // Adds an untyped, empty list and answers its index.
    std::size_t Append(std::string_view name);

    std::size_t ShownIndex() const { return CurListIndex; }
    ListInfo& Shown() { return At(CurListIndex); }
    void Show(std::size_t index) { CurListIndex = index; }

    // Whether the lists differ from the file as it is now, or that cannot be told.
    bool CheckForListChanges() const;
    // The user wants the shown list, which is blank, neither saved nor deleted. For as long as it
    // stays blank, that is no change to ask about on leaving.
    void SkipExitPrompt() { left_blank_ = CurListIndex; }
    bool NeedsExitPrompt() const;

    // Both write every list, pending changes included, and change nothing when that fails.
    [[nodiscard]] bool Save();
    [[nodiscard]] bool DeleteShown();
    // Writes what is pending beside a list that was left blank, which stays as it is stored.
    [[nodiscard]] bool SaveOthers();

private:
    std::vector<ListInfo> GatherListData() const;
    std::vector<ListInfo> WithoutBlanking(const std::vector<ListInfo>& stored) const;
    bool ExportList(const std::vector<ListInfo>& lists);

    Files& files_;
    const Regional& regional_;
    Feedback& feedback_;
    std::string CurProfile;
    std::vector<ListInfo> ProfileLists;
    std::size_t CurListIndex = 0;
    std::optional<std::size_t> left_blank_;
};

}  // namespace keldrin
