#include "lists/held_lists.h"

#include <utility>

#include "common/text.h"

namespace keldrin {
namespace {

// The lists as the manager offers them: no deleted one, and always a first one that has a name.
std::vector<ListInfo> Offered(std::vector<ListInfo> lists) {
    std::erase_if(lists, [](const ListInfo& list) { return list.ListName == kDeleted; });
    if (lists.empty()) lists.emplace_back();
    if (lists.front().ListName.empty()) lists.front().ListName = "DefaultList";
    return lists;
}

}  // namespace

bool IsFilterList(const ListInfo& list) {
    return list.ListType.empty() || EqualsIgnoringCase(list.ListType, kFilterList);
}

void HeldLists::Load(std::string_view profile_name) {
    CurProfile = profile_name;
    ProfileLists = GatherListData();
    CurListIndex = 0;
    left_blank_.reset();
}

std::optional<std::size_t> HeldLists::IndexOf(std::string_view name) const {
    for (std::size_t index = ProfileLists.size(); index-- > 0;) {
        if (ProfileLists[index].ListName == name) return index;
    }
    return std::nullopt;
}

std::size_t HeldLists::Append(std::string_view name) {
    ProfileLists.push_back({.ListName = std::string(name)});
    return ProfileLists.size() - 1;
}

bool HeldLists::CheckForListChanges() const {
    return !ProfileLists.empty() && GatherListData() != ProfileLists;
}

bool HeldLists::NeedsExitPrompt() const {
    const std::vector<ListInfo> stored = GatherListData();
    return stored.empty() || WithoutBlanking(stored) != stored;
}

bool HeldLists::Save() {
    if (!ExportList(ProfileLists)) return false;
    left_blank_.reset();
    return true;
}

bool HeldLists::DeleteShown() {
    std::vector<ListInfo> lists = ProfileLists;
    lists.at(CurListIndex).ListName = kDeleted;
    if (!ExportList(lists)) return false;
    ProfileLists = Offered(std::move(lists));
    CurListIndex = 0;
    left_blank_.reset();
    return true;
}

bool HeldLists::SaveOthers() {
    if (!left_blank_) return true;
    const std::vector<ListInfo> stored = GatherListData();
    if (stored.empty()) return false;
    const std::vector<ListInfo> lists = WithoutBlanking(stored);
    return lists == stored || ExportList(lists);
}

// New lists are appended and a deletion is written at once, so a list has its stored one's index.
std::vector<ListInfo> HeldLists::WithoutBlanking(const std::vector<ListInfo>& stored) const {
    std::vector<ListInfo> lists = ProfileLists;
    if (!left_blank_) return lists;
    ListInfo& list = lists.at(*left_blank_);
    if (IsFilterList(list) || !list.ListData.empty()) return lists;
    if (*left_blank_ < stored.size()) {
        list = stored[*left_blank_];
    } else {
        lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(*left_blank_));
    }
    return lists;
}

std::vector<ListInfo> HeldLists::GatherListData() const {
    std::vector<ListInfo> lists;
    Guarded(feedback_, {"GatherListData", kListManagerOwner},
            [&] { lists = Offered(ReadLists(files_, regional_, CurProfile)); });
    return lists;
}

bool HeldLists::ExportList(const std::vector<ListInfo>& lists) {
    return !lists.empty() && Guarded(feedback_, {"ExportList", kListManagerOwner},
                                     [&] { WriteLists(files_, regional_, CurProfile, lists); });
}

}  // namespace keldrin
