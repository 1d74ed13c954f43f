// The search of a folder, and of the folders below it, for chart files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/windowing.h"

namespace keldrin {

struct FoundFile {
    std::string path;
    std::string folder;  // what follows the searched folder's text in the path of its folder
    FileEntry entry;
};

struct SearchContext {
    const Files& files;
    Windowing& windowing;
    const CheckBox& ckSubDir;  // read anew for each folder
    StatusLine& status;
    std::function<void(FoundFile)> on_found;
};

class ChartSearch {
public:
    // Searches `folder`, or drive C when that is empty: depth first, a folder's own files last.
    // While it walks sub-folders it lets window events run before each entry. A call made by such
    // an event stops the running search in place of starting one, and answers false.
    bool StartFileSearch(const SearchContext& context, std::string_view folder);
    // Takes effect at the next entry that the walk comes to.
    void Stop() { SearchRunning = false; }

private:
    bool SearchRunning = false;
};

std::string_view WithoutTrailingBackslashes(std::string_view folder);

}  // namespace keldrin
