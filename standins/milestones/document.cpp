#include "standins/milestones/document.h"

#include <utility>

#include "platform/error.h"

namespace keldrin::standin::milestones {
namespace {

template <class Style>
const Style& Offered(const std::map<int, Style>& styles, int type, const std::string& kind) {
    const auto found = styles.find(type);
    if (found == styles.end()) {
        throw Error(errors::kInvalidArgument,
                    "The template has no " + kind + " of type " + std::to_string(type));
    }
    return found->second;
}

template <class Item>
bool Holds(const std::vector<Item>& items, int number) {
    return number >= 1 && std::cmp_less_equal(number, items.size());
}

void CheckSymbol(const Document& document, int line, const Symbol& symbol) {
    document.StyleOfSymbol(symbol.type);
    for (const auto& [slot, connector] : symbol.horizontal) {
        if (!connector.IsDrawn()) continue;
        document.StyleOfBar(connector.type);
        document.SymbolAt(line, connector.symbol);
    }
    for (const auto& [slot, connector] : symbol.vertical) {
        if (!connector.IsDrawn()) continue;
        document.ColorOfLink(connector.type);
        document.SymbolAt(connector.line, connector.symbol);
    }
}

}  // namespace

const Symbol& Document::SymbolAt(int line, int symbol) const {
    if (!Holds(lines, line) || !Holds(lines[line - 1].symbols, symbol)) {
        throw Error(errors::kOutOfRange,
                    "Line " + std::to_string(line) + " has no symbol " + std::to_string(symbol));
    }
    return lines[line - 1].symbols[symbol - 1];
}

Symbol& Document::SymbolAt(int line, int symbol) {
    return const_cast<Symbol&>(std::as_const(*this).SymbolAt(line, symbol));
}

const SymbolStyle& Document::StyleOfSymbol(int type) const {
    return Offered(symbol_types, type, "symbol");
}

const BarStyle& Document::StyleOfBar(int type) const {
    return Offered(horizontal_connector_types, type, "horizontal connector");
}

Color Document::ColorOfLink(int type) const {
    return Offered(vertical_connector_types, type, "vertical connector");
}

void Document::Check() const {
    if (lines_per_page < 1 || line_height < 1 || font_size < 1) {
        throw Error(errors::kInvalidArgument, "A page has no room for a line");
    }
    if (start_date > end_date) {
        throw Error(errors::kInvalidArgument, "The start date is after the end date");
    }
    for (int number = 1; const Line& line : lines) {
        for (const Symbol& symbol : line.symbols) CheckSymbol(*this, number, symbol);
        ++number;
    }
    for (const auto& [number, entry] : legend) {
        if (entry.start_symbol != 0) StyleOfSymbol(entry.start_symbol);
        if (entry.connector != 0) StyleOfBar(entry.connector);
        if (entry.finish_symbol != 0) StyleOfSymbol(entry.finish_symbol);
    }
}

}  // namespace keldrin::standin::milestones
