#include "standins/milestones/layout.h"

#include <algorithm>

#include "standins/milestones/glyphs.h"

namespace keldrin::standin::milestones {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kHeadingHeight = 26;
constexpr double kStripHeight = 12;
// Of the page's width, what the columns may take from a time scale.
constexpr double kLargestColumnShare = 0.6;

int LastUsedLine(const Document& document) {
    const auto last = std::find_if(document.lines.rbegin(), document.lines.rend(),
                                   [&](const Line& line) { return IsUsed(document, line); });
    return static_cast<int>(document.lines.rend() - last);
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
    return document.time_scale ? !line.symbols.empty() : !line.cells.empty();
}

int PageCount(const Document& document) {
    return std::max(LastUsedLine(document) - 1, 0) / document.lines_per_page + 1;
}

Layout::Layout(const Document& shown, double top, double bottom)
    : document(shown),
      last_line(LastUsedLine(shown)),
      heading{kMargin, top, kPageWidth - kMargin, top + kHeadingHeight},
      columns(PlaceColumns(shown, heading)),
      plot{columns.empty() ? heading.left : columns.back().span.right, heading.right},
      strip(shown.time_scale && PageCount(shown) > 1 ? kStripHeight : 0),
      line_height(std::min(shown.line_height, (bottom - heading.bottom - 2 * strip) /
                                                  std::clamp(last_line, 1, shown.lines_per_page))),
      font_size(std::min(shown.font_size, 0.68 * line_height)) {}

int Layout::LastLineOf(int page) const {
    return std::min(page * document.lines_per_page, last_line);
}

Box Layout::BoxOf(int line) const {
    const double top = heading.bottom + strip + (line - FirstLineOf(PageOf(line))) * line_height;
    return {heading.left, top, heading.right, top + line_height};
}

Box Layout::BodyOf(int page) const {
    const int lines = LastLineOf(page) - FirstLineOf(page) + 1;
    return {heading.left, heading.bottom, heading.right,
            heading.bottom + lines * line_height + 2 * strip};
}

double Layout::StartOfDay(Date day) const {
    const double days = DaysBetween(document.start_date, document.end_date) + 1;
    const double share = std::clamp(DaysBetween(document.start_date, day) / days, 0.0, 1.0);
    return plot.left + share * (plot.right - plot.left);
}

double Layout::PlaceOf(const Symbol& symbol) const {
    const bool starts = document.StyleOfSymbol(symbol.type).shape == Shape::Start;
    return starts ? StartOfDay(symbol.date) : EndOfDay(symbol.date);
}

Span Layout::SpanOf(const Symbol& symbol) const {
    const Shape shape = document.StyleOfSymbol(symbol.type).shape;
    const double reach = HasMark(shape) ? ReachOf(shape, font_size) : 0;
    return {PlaceOf(symbol) - reach, PlaceOf(symbol) + reach};
}

Span Layout::SpanOf(const Line& line) const {
    Span span = SpanOf(line.symbols.front());
    for (const Symbol& symbol : line.symbols) span = span.With(SpanOf(symbol));
    return span;
}

}  // namespace keldrin::standin::milestones
