// The lines of a saved chart as short texts, for a test to compare.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "standins/milestones/document.h"
#include "tests/support/chart_rig.h"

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

// The calls that concern lines, each as "7: 2.SymbolTag=Path 1" after its line's number:
// "+16@1/15/2026" adds a symbol of type 16 on January 15, "2.SymbolText?" reads symbol 2's text,
// "cell 3=WP1" and "count?" are a cell and the number of symbols. A property set at its indexes
// from 1 up, one call after the other, is one entry: "1.VerticalConnectorType=2,0,0,0,0". A
// hyperlink shows its file's name alone.
inline std::vector<std::string> LineCalls(const std::vector<ChartCall>& calls) {
    std::vector<std::string> lines;
    std::string run;  // the entry that the next index of the same property would extend
    int next_index = 0;
    for (const ChartCall& call : calls) {
        const std::vector<std::string>& a = call.arguments;
        std::string text;
        if (call.member == "SetSymbolProperty" || call.member == "GetSymbolProperty") {
            std::string value = call.member == "GetSymbolProperty" ? "?" : "=" + a[3];
            if (a[2] == "SymbolHyperlink") {
                value = "=" + value.substr(value.find_last_of('\\') + 1);
                value.resize(value.find_last_of('.'));
            }
            const bool indexed = a.size() > (call.member == "SetSymbolProperty" ? 4U : 3U);
            const int index = indexed ? std::stoi(a.back()) : 0;
            const std::string name = a[0] + ": " + a[1] + '.' + a[2];
            if (indexed && index == next_index && run == name) {
                lines.back() += ',' + a[3];
                ++next_index;
                continue;
            }
            run = value == "?" ? "" : name;
            next_index = index == 1 ? 2 : 0;
            text = name + (indexed && index != 1 ? "(" + a.back() + ")" : "") + value;
            lines.push_back(text);
            continue;
        }
        run.clear();
        if (call.member == "AddSymbol") {
            text = a[0] + ": +" + a[2] + '@' + a[1];
        } else if (call.member == "PutCell") {
            text = a[0] + ": cell " + a[1] + '=' + a[2];
        } else if (call.member == "GetNumberOfSymbolsInLine") {
            text = a[0] + ": count?";
        } else if (call.member == "SetPercentComplete") {
            text = a[0] + ": percent=" + a[1];
        } else if (call.member == "SortSymbols") {
            text = a[0] + ": sort";
        } else {
            continue;
        }
        lines.push_back(text);
    }
    return lines;
}

// Of the calls of a whole event, those that draw the master chart's lines: from its template to its
// legend.
inline std::vector<ChartCall> DrawingOfMaster(const std::vector<ChartCall>& calls) {
    const auto is = [](std::string_view member) {
        return [member](const ChartCall& call) { return call.member == member; };
    };
    const auto begin = std::find_if(calls.rbegin(), calls.rend(), is("Template")).base();
    return {begin, std::find_if(begin, calls.end(), is("SetLegendText"))};
}

// Those of one line, without its number.
inline std::vector<std::string> CallsOnLine(const std::vector<ChartCall>& calls, int line) {
    const std::string prefix = std::to_string(line) + ": ";
    std::vector<std::string> found;
    for (const std::string& call : LineCalls(calls)) {
        if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    }
    return found;
}

inline std::vector<std::string> Titles(const Document& document) {
    return {document.title1, document.title2, document.title3};
}

}  // namespace keldrin::test
