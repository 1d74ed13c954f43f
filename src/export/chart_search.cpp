#include "export/chart_search.h"

#include <deque>
#include <unordered_set>
#include <utility>

namespace keldrin {
namespace {

constexpr std::string_view kChartPattern = "*.ml*";

class Walk {
public:
    Walk(const SearchContext& context, std::string_view searched, const bool& running)
        : context_(context), searched_(searched), running_(running) {}

    void Run() {
        const std::string root = searched_.empty() ? "C:" : searched_;
        NoteFoldersAbove(root);
        FindFiles(root);
        // Only when the whole tree is known can a link out of it be told from one back into it.
        for (; running_ && !links_.empty(); links_.pop_front()) {
            const std::string identity = IdentityOf(links_.front());
            if (!identity.empty() && !seen_.contains(identity)) FindFiles(links_.front());
        }
    }

private:
    std::string IdentityOf(const std::string& folder) const {
        return context_.files.FolderIdentity(folder + '\\');
    }

    // A link to one of them would lead back into the tree too.
    void NoteFoldersAbove(const std::string& root) {
        for (auto end = root.find('\\'); end != std::string::npos; end = root.find('\\', end + 1)) {
            seen_.insert(IdentityOf(root.substr(0, end)));
        }
    }

    void FindFiles(const std::string& folder) {
        seen_.insert(IdentityOf(folder));
        if (context_.ckSubDir.Checked() && !WalkEntries(folder)) return;
        if (context_.files.PathExists(folder + '\\')) context_.status.SetProgress(folder + '\\');
        ListCharts(folder);
    }

    // Answers false when it was stopped.
    bool WalkEntries(const std::string& folder) {
        for (const FileEntry& entry : context_.files.List(folder, "*")) {
            if (entry.is_hidden) continue;
            std::string path = folder + '\\' + entry.name;
            context_.status.SetProgress(path);
            context_.windowing.DoEvents();
            if (!running_) return false;
            if (!entry.is_folder) continue;
            if (entry.is_link) {
                links_.push_back(std::move(path));
            } else {
                FindFiles(path);
            }
        }
        return true;
    }

    void ListCharts(const std::string& folder) const {
        for (FileEntry& entry : context_.files.List(folder, kChartPattern)) {
            if (entry.is_folder || entry.is_hidden) continue;
            context_.on_found(
                {folder + '\\' + entry.name, folder.substr(searched_.size()), std::move(entry)});
        }
    }

    const SearchContext& context_;
    const std::string searched_;
    const bool& running_;
    std::unordered_set<std::string> seen_;  // identities of folders
    std::deque<std::string> links_;         // met, and not yet looked at
};

}  // namespace

bool ChartSearch::StartFileSearch(const SearchContext& context, std::string_view folder) {
    if (SearchRunning) {
        Stop();
        return false;
    }
    SearchRunning = true;
    try {
        Walk(context, WithoutTrailingBackslashes(folder), SearchRunning).Run();
    } catch (...) {
        Stop();
        throw;
    }
    Stop();
    return true;
}

std::string_view WithoutTrailingBackslashes(std::string_view folder) {
    while (folder.ends_with('\\')) folder.remove_suffix(1);
    return folder;
}

}  // namespace keldrin
