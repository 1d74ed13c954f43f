// Where things go on the pages of a document: the bands from the top down, the columns, the place
// of each line and of each day.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "standins/milestones/document.h"

namespace keldrin::standin::milestones {

inline constexpr double kMargin = 25;

// A stretch from left to right.
struct Span {
    Span With(const Span& other) const {
        return {std::min(left, other.left), std::max(right, other.right)};
    }

    double left = 0;
    double right = 0;
};

// Whether the line has anything to show: a cell, or beside a time scale a symbol.
bool IsUsed(const Document& document, const Line& line);
int PageCount(const Document& document);

struct Layout {
    struct PlacedColumn {
        const Column* column;
        Span span;
    };
    // In line heights.
    struct Row {
        double top = 0;  // from that of the page's first line
        double height = 1;
        double space_below = 0;
    };

    // The heading band begins at `top`, and the lines must end above `bottom`. `tall_lines` has the
    // lines that are to be higher than the others, and how many times.
    Layout(const Document& shown, double top, double bottom,
           const std::map<int, double>& tall_lines = {});

    int PageOf(int line) const { return (line - 1) / document.lines_per_page + 1; }
    int FirstLineOf(int page) const { return (page - 1) * document.lines_per_page + 1; }
    int LastLineOf(int page) const;
    // Across the page: a line, the same with its share of the spaces above and below it, and all of
    // a page's lines with the strips.
    Box BoxOf(int line) const;
    Box BandOf(int line) const;
    Box BodyOf(int page) const;
    // Two lines stand apart where several connectors run between them.
    double SpaceBelow(int line) const { return rows[line].space_below * line_height; }
    // The height in which a line's texts keep clear of the connectors between the lines.
    double TextHeight(int line) const { return BoxOf(line).Height() - LeastGap(); }
    double LeastGap() const { return 0.2 * line_height; }

    // A day before or after the time scale is at its edge.
    double StartOfDay(Date day) const;
    double EndOfDay(Date day) const { return StartOfDay(day + std::chrono::days(1)); }
    // Work starts with its day; all else happens as the day ends.
    double PlaceOf(const Symbol& symbol) const;
    // What a symbol's mark covers; and those of a line, which must have one, with all between.
    Span SpanOf(const Symbol& symbol) const;
    Span SpanOf(const Line& line) const;

    const Document& document;
    int last_line = 0;  // the last that is used
    Box heading;
    std::vector<PlacedColumn> columns;
    Span plot;              // under the time scale
    double strip = 0;       // above and below the lines, where connectors leave for other pages
    std::vector<Row> rows;  // by line number
    double line_height = 0;
    // Symbols, pens and gaps are all measured in this, so that they shrink with the text.
    double font_size = 0;
};

}  // namespace keldrin::standin::milestones
