/*
 * Works out the pages in two steps: rows are stacked in units of line heights, anew on each page,
 * and then one line height in points is chosen that lets the fullest page fit. The constructor
 * computes its members in the order of their declaration, each from earlier ones, so that order
 * must be kept. The other methods then only convert line numbers and dates to points. Lines count
 * from 1; row 0 is a blank that keeps the indices simple.
 */
#include "standins/milestones/layout.h"

#include <algorithm>

#include "standins/milestones/glyphs.h"

namespace keldrin::standin::milestones {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kHeadingHeight = 26;
constexpr double kStripHeight = 12;
constexpr double kSpacePerConnector = 0.3;  // in line heights
// Of the page's width, what the columns may take from a time scale.
constexpr double kLargestColumnShare = 0.6;

int LastUsedLine(const Document& document) {
    const auto last = std::find_if(document.lines.rbegin(), document.lines.rend(),
                                   [&](const Line& line) { return IsUsed(document, line); });
    // The distance from the reverse end is already a line number: if the third of five lines is
    // the last used, it is 3. It is 0 if none is used.
    return static_cast<int>(document.lines.rend() - last);
}

// How many of the connectors that cross other lines run along the gap below each line.
std::vector<int> ConnectorsInGaps(const Document& document, int last_line) {
    std::vector<int> connectors(last_line + 1);
    for (int line = 1; document.time_scale && line <= last_line; ++line) {
        for (const Symbol& symbol : document.lines[line - 1].symbols) {
            for (const auto& [slot, connector] : symbol.vertical) {
                const auto [top, bottom] = std::minmax(line, connector.line);
                if (!connector.IsDrawn() || bottom - top < 2) continue;
                ++connectors[top];
                ++connectors[bottom - 1];
            }
        }
    }
    return connectors;
}

std::vector<Layout::Row> PlaceRows(const Document& document, int last_line,
                                   const std::map<int, double>& tall_lines) {
    const std::vector<int> connectors = ConnectorsInGaps(document, last_line);
    std::vector<Layout::Row> rows(last_line + 1);
    // The keys must be line numbers up to `last_line`, since the access is not checked.
    for (const auto& [line, height] : tall_lines) rows[line].height = height;
    for (int line = 1; line < last_line; ++line) {
        // The first line of the next page keeps its top of 0. `lines_per_page` must not be 0 here.
        if (line % document.lines_per_page == 0) continue;
        Layout::Row& row = rows[line];
        // An empty line is space enough.
        if (connectors[line] > 1 && IsUsed(document, document.lines[line - 1]) &&
            IsUsed(document, document.lines[line])) {
            // Two connectors add 0.6 of a line height, so after a line of normal height the next
            // one starts 1.6 below its top; a single connector adds nothing.
            row.space_below = kSpacePerConnector * connectors[line];
        }
        rows[line + 1].top = row.top + row.height + row.space_below;
    }
    return rows;
}

double HeightOfFullestPage(const std::vector<Layout::Row>& rows) {
    double height = 0;
    // Row 0 has a height of 1, so the result is at least 1 and can be divided by even when no line
    // is used.
    for (const Layout::Row& row : rows) height = std::max(height, row.top + row.height);
    return height;
}

// The columns of a table fill its width.
std::vector<Layout::PlacedColumn> PlaceColumns(const Document& document, const Box& heading) {
    const auto shown = [](const Column& column) { return !column.hidden && column.width > 0; };
    double inches = 0;
    for (const Column& column : document.columns) inches += shown(column) ? column.width : 0;

    std::vector<Layout::PlacedColumn> placed;
    double left = heading.left;
    for (const Column& column : document.columns) {
        if (!shown(column)) continue;
        // On a heading 742 wide, columns of 2 and 3 inches get 296.8 and 445.2 points in a table.
        // Beside a time scale they keep their 144 and 216, as these are below 0.6 of those shares.
        // Without a shown column this division is not reached.
        const double share = heading.Width() * column.width / inches;
        const double width = document.time_scale ? std::min(column.width * kPointsPerInch,
                                                            kLargestColumnShare * share)
                                                 : share;
        placed.push_back({&column, {left, left + width}});
        left += width;
    }
    return placed;
}

}  // namespace

bool IsUsed(const Document& document, const Line& line) {
    return !line.cells.empty() || (document.time_scale && !line.symbols.empty());
}

int PageCount(const Document& document) {
    return std::max(LastUsedLine(document) - 1, 0) / document.lines_per_page + 1;
}

// The document's line height and font size are upper limits. If 500 points are left for a fullest
// page of 40 line heights, a line gets at most 12.5 and its text beside a time scale at most 8.5.
// The document is held by reference, and the columns point into it, so it must outlive the layout.
Layout::Layout(const Document& shown, double top, double bottom,
               const std::map<int, double>& tall_lines)
    : document(shown),
      last_line(LastUsedLine(shown)),
      heading{kMargin, top, kPageWidth - kMargin, top + kHeadingHeight},
      columns(PlaceColumns(shown, heading)),
      plot{columns.empty() ? heading.left : columns.back().span.right, heading.right},
      strip(shown.time_scale && PageCount(shown) > 1 ? kStripHeight : 0),
      rows(PlaceRows(shown, last_line, tall_lines)),
      line_height(std::min(shown.line_height,
                           (bottom - heading.bottom - 2 * strip) / HeightOfFullestPage(rows))),
      font_size(std::min(shown.font_size, (shown.time_scale ? 0.68 : 0.79) * line_height)) {}

int Layout::LastLineOf(int page) const {
    return std::min(page * document.lines_per_page, last_line);
}

Box Layout::BoxOf(int line) const {
    const double top = heading.bottom + strip + rows[line].top * line_height;
    return {heading.left, top, heading.right, top + rows[line].height * line_height};
}

Box Layout::BandOf(int line) const {
    Box band = BoxOf(line);
    band.top -= SpaceBelow(line - 1) / 2;
    band.bottom += SpaceBelow(line) / 2;
    return band;
}

Box Layout::BodyOf(int page) const {
    // The box of a line already lies below the upper strip, so only the lower one is added.
    const double bottom = last_line == 0 ? heading.bottom : BoxOf(LastLineOf(page)).bottom;
    return {heading.left, heading.bottom, heading.right, bottom + strip};
}

double Layout::StartOfDay(Date day) const {
    // The last day counts in full: on a scale of four days, the fourth starts at 0.75 of the width
    // and ends at 1.
    const double days = DaysBetween(document.start_date, document.end_date) + 1;
    const double share = std::clamp(DaysBetween(document.start_date, day) / days, 0.0, 1.0);
    return plot.left + share * (plot.right - plot.left);
}

double Layout::PlaceOf(const Symbol& symbol) const {
    // A bar that starts and finishes on the same day is therefore one day wide, not empty.
    const bool starts = document.StyleOfSymbol(symbol.type).shape == Shape::Start;
    return starts ? StartOfDay(symbol.date) : EndOfDay(symbol.date);
}

Span Layout::SpanOf(const Symbol& symbol) const {
    const Shape shape = document.StyleOfSymbol(symbol.type).shape;
    const double reach = HasMark(shape) ? ReachOf(shape, font_size) : 0;
    return {PlaceOf(symbol) - reach, PlaceOf(symbol) + reach};
}

Span Layout::SpanOf(const Line& line) const {
    // Starting from an empty span would stretch the result to the left edge of the page.
    Span span = SpanOf(line.symbols.front());
    for (const Symbol& symbol : line.symbols) span = span.With(SpanOf(symbol));
    return span;
}

}  // namespace keldrin::standin::milestones
