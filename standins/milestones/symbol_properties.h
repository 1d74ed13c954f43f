// The properties of a symbol, by the names under which callers read and write them.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "standins/milestones/document.h"

namespace keldrin::standin::milestones {

using SymbolProperty = std::variant<std::string*, int*, Date*>;

// Where the symbol keeps the property. Throws Error on an unknown name, and on an index that is
// missing, out of range or not called for.
SymbolProperty PropertyOf(Symbol& symbol, std::string_view name, std::optional<int> index);

}  // namespace keldrin::standin::milestones
