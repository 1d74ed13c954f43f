// Which symbols of two chart lines a vertical connector joins, by the link between their tasks.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/feedback.h"

namespace keldrin {

// Symbol numbers: on the predecessor's line and on the successor's.
struct ConnectorEnds {
    int from = 0;
    int to = 0;

    bool operator==(const ConnectorEnds&) const = default;
};

// A task's start is its line's first symbol and its finish the last one. `PredSymbols` and
// `SuccSymbols` count the symbols of the two lines.
int StartOfLink(std::string_view link_type, int PredSymbols);
int EndOfLink(std::string_view link_type, int SuccSymbols);

// Both ends of the link to `SuccUID` in the predecessor's list of successors. When the list has
// none, the user is told, and the ends are those of a finish-to-start link from a plain bar.
ConnectorEnds getRelTypeConn(Feedback& feedback, int PredSymbols, int SuccSymbols,
                             std::int32_t SuccUID, std::string_view SuccList);

}  // namespace keldrin
