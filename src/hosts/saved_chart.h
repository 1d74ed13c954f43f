// Typed view of a chart file that Milestones Professional has opened by its path. Each function is
// one late-bound call, and throws Error when the program refuses it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/late_bound.h"

namespace keldrin {

class SavedChart {
public:
    SavedChart(Automation& automation, std::string_view path);

    std::int16_t GetNumberOfPages() const;
    // Pages are numbered from 1.
    void SetCurrentPage(int page) const;
    void CopyMetafileToClipboard() const;
    void CloseUnsaved() const;

private:
    LateBound object_;
};

}  // namespace keldrin
