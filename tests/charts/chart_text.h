// The lines of a saved chart as short texts, for a test to compare.
#pragma once

#include <string>
#include <vector>

#include "common/text.h"
#include "standins/milestones/document.h"

namespace keldrin::test {

using standin::milestones::Document;

// For each line the cells that were written, in column order: "1/16/2026|1/5/2026|10".
inline std::vector<std::string> Cells(const Document& document) {
    std::vector<std::string> lines;
    for (const auto& line : document.lines) {
        if (line.cells.empty()) continue;
        std::vector<std::string> cells;
        for (const auto& [column, text] : line.cells) cells.push_back(text);
        lines.push_back(Join(cells, "|"));
    }
    return lines;
}

// "1@1/5 'Design' =10>2 |2>13.1" is a symbol of type 1 on January 5 with its text, a horizontal
// connector of type 10 to symbol 2, and a vertical one of type 2 to line 13, symbol 1.
inline std::string SymbolText(const standin::milestones::Symbol& symbol) {
    using std::to_string;
    const DateParts date = PartsOf(symbol.date);
    std::string text =
        to_string(symbol.type) + '@' + to_string(date.month) + '/' + to_string(date.day);
    if (!symbol.text.empty()) text += " '" + symbol.text + "'";
    for (const auto& [slot, to] : symbol.horizontal) {
        if (to.IsDrawn()) text += " =" + to_string(to.type) + '>' + to_string(to.symbol);
    }
    for (const auto& [slot, to] : symbol.vertical) {
        if (!to.IsDrawn()) continue;
        text += " |" + to_string(to.type) + '>' + to_string(to.line) + '.' + to_string(to.symbol);
    }
    return text;
}

// For each line that has symbols, its number and those symbols.
inline std::vector<std::string> Symbols(const Document& document) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < document.lines.size(); ++index) {
        std::vector<std::string> symbols;
        for (const auto& symbol : document.lines[index].symbols) {
            symbols.push_back(SymbolText(symbol));
        }
        if (!symbols.empty()) {
            lines.push_back(std::to_string(index + 1) + ": " + Join(symbols, ", "));
        }
    }
    return lines;
}

inline std::vector<std::string> Titles(const Document& document) {
    return {document.title1, document.title2, document.title3};
}

}  // namespace keldrin::test
