// The symbol and connector numbers that a master chart template must offer, and the few ways in
// which every line of that chart sets up its symbols.
#pragma once

#include <string_view>

#include "hosts/milestones.h"

namespace keldrin {

inline constexpr int kProgressSymbol = 16;
inline constexpr int kTargetSymbol = 17;
inline constexpr int kProjectedFinishSymbol = 18;
inline constexpr int kContractSymbol = 19;

inline constexpr int kTargetConnector = 9;         // between target date and projected finish
inline constexpr int kAppendLegendConnector = 15;  // stands for any bar with an appended value

struct PathSymbology {
    explicit constexpr PathSymbology(int path)
        : bar_start(2 * path - 1),
          bar_finish(2 * path),
          milestone(10 + path),
          bar(path),
          bar_with_append(9 + path),
          link(path) {}

    // Symbol types.
    int bar_start;
    int bar_finish;
    int milestone;
    // Horizontal connector types.
    int bar;
    int bar_with_append;
    // Vertical connector type.
    int link;
};

// The vertical connector slot that leads to the next task of a path. Slot n carries the branch and
// merge connectors of path n, so that several can start at one symbol.
inline constexpr int kNextTaskSlot = 1;

// A new symbol has no connector until one is set. These two give it exactly one of each kind.
void JoinToSecondSymbol(const ChartSymbol& symbol, int horizontal_type);
void PrepareLink(const ChartSymbol& symbol, int vertical_type);

void Identify(const ChartSymbol& symbol, std::string_view task_name, int path);

// A text that the template gives the symbol stays.
void OfferText(const ChartSymbol& symbol, std::string_view text);

}  // namespace keldrin
