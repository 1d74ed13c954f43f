#include "standins/milestones/symbol_properties.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "platform/error.h"

namespace keldrin::standin::milestones {
namespace {

struct Property {
    std::string_view name;
    int indexes;
    SymbolProperty (*place)(Symbol&, int index);
};

template <auto kMember>
SymbolProperty Plain(Symbol& symbol, int /*index*/) {
    return &(symbol.*kMember);
}

template <auto kConnectors, auto kMember>
SymbolProperty OfConnector(Symbol& symbol, int slot) {
    return &((symbol.*kConnectors)[slot].*kMember);
}

constexpr std::array<Property, 11> kProperties{{
    {"Date", 0, Plain<&Symbol::date>},
    {"SymbolText", 1, Plain<&Symbol::text>},
    {"SymbolTextPosition", 0, Plain<&Symbol::text_position>},
    {"SymbolNotes", 0, Plain<&Symbol::notes>},
    {"SymbolTag", 0, Plain<&Symbol::tag>},
    {"SymbolHyperlink", 0, Plain<&Symbol::hyperlink>},
    {"HorizontalConnectorType", 2, OfConnector<&Symbol::horizontal, &Connector::type>},
    {"HorizontalConnection", 2, OfConnector<&Symbol::horizontal, &Connector::symbol>},
    {"VerticalConnectorType", 5, OfConnector<&Symbol::vertical, &Connector::type>},
    {"VerticalConnectionLineIndex", 5, OfConnector<&Symbol::vertical, &Connector::line>},
    {"VerticalConnectionSymbolIndex", 5, OfConnector<&Symbol::vertical, &Connector::symbol>},
}};

}  // namespace

SymbolProperty PropertyOf(Symbol& symbol, std::string_view name, std::optional<int> index) {
    const auto* property = std::ranges::find_if(
        kProperties, [&](const Property& known) { return EqualsIgnoringCase(known.name, name); });
    if (property == kProperties.end()) {
        throw Error(errors::kInvalidArgument, "Unknown symbol property: " + std::string(name));
    }
    if (index ? *index < 1 || *index > property->indexes : property->indexes > 0) {
        throw Error(errors::kInvalidArgument, "Wrong index for " + std::string(name));
    }
    return property->place(symbol, index.value_or(0));
}

}  // namespace keldrin::standin::milestones
