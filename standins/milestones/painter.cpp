/*
 * Turns a document into drawings, one for each page asked for. The constructor does the work that
 * the pages share: it checks the document, measures the legend, fits the lines between titles and
 * legend, and plans the connectors. Page then draws from these results, from back to front, since
 * later shapes cover earlier ones. Layout and connectors depend on each other, so LayOut tries
 * equal line heights with trial routes first, and the final routes are planned on the layout it
 * chooses.
 */
#include "standins/milestones/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "standins/milestones/glyphs.h"
#include "standins/milestones/labels.h"
#include "standins/milestones/time_scale.h"

namespace keldrin::standin::milestones {
namespace {

constexpr double kTitleTop = 19;
constexpr double kSpaceUnderTitles = 7;
// The legend's room ends here, and the page number is written beneath.
constexpr double kFooterTop = kPageHeight - kMargin;
constexpr double kAccentWidth = 3;

// A title is named by a pointer to its field, so one constant table serves any document and fixes
// the order from top to bottom.
struct Title {
    std::string Document::*text;
    Font font;

    // An empty title takes no room, so those after it move up.
    double Height(const Document& document) const {
        return (document.*text).empty() ? 0 : 1.4 * font.size;
    }
};

constexpr std::array<Title, 3> kTitles{{
    {&Document::title1, {16, true, kHeading}},
    {&Document::title2, {13, false, kInk}},
    {&Document::title3, {11, false, kMutedInk}},
}};

// With the first and third titles set and the second empty, this is 19 + 7 + 22.4 + 15.4 = 63.8.
// AddTitles has to step by the same heights, or the titles would run into the table.
double BottomOfTitles(const Document& document) {
    double bottom = kTitleTop + kSpaceUnderTitles;
    for (const Title& title : kTitles) bottom += title.Height(document);
    return bottom;
}

void AddTitles(Drawing& drawing, const Document& document) {
    Box box{kMargin, kTitleTop, kPageWidth - kMargin, kTitleTop};
    for (const Title& title : kTitles) {
        // The box begins without height, and each title starts where the one before it ended.
        box.top = box.bottom;
        box.bottom += title.Height(document);
        AddText(drawing, document.*title.text, title.font, box, Align::Left);
    }
}

// Lets the check run within the constructor's initialisers, before the legend, layout and routes
// are worked out from the document.
const Document& Checked(const Document& document) {
    document.Check();
    return document;
}

// The line's own colour, or that of the first bar or mark on it.
std::optional<Color> AccentOf(const Document& document, const Line& line) {
    if (!IsUsed(document, line)) return std::nullopt;
    // Without a time scale no symbols are drawn, so they lend no colour either. What is returned
    // here may be empty, and the line then has no accent.
    if (line.color || !document.time_scale || line.symbols.empty()) return line.color;
    const Symbol& first = line.symbols.front();
    for (const auto& [slot, connector] : first.horizontal) {
        if (connector.IsDrawn()) return document.StyleOfBar(connector.type).color;
    }
    return document.StyleOfSymbol(first.type).color;
}

// The room for a column's text on the level of `y`.
Box CellOf(const Layout::PlacedColumn& placed, double y, double height, double padding) {
    const auto [left, right] = placed.span;
    // At most an eighth of the width goes to each side, which leaves three quarters for the text:
    // a column 40 wide gets a padding of 5 even if 6 is asked for.
    padding = std::min(padding, (right - left) / 8);
    return {left + padding, y - height / 2, right - padding, y + height / 2};
}

// The line above must have a symbol.
bool ContinuesPath(const Document& document, int line) {
    // Line numbers count from 1, so the line itself is at `line - 1` and the one above at `line -
    // 2`. AddSchedule meets the condition by starting at a line with symbols and going on only
    // while this returns true.
    const std::vector<Symbol>& symbols = document.lines[line - 1].symbols;
    return !symbols.empty() && symbols.front().tag == document.lines[line - 2].symbols.front().tag;
}

std::vector<Route> RoutesOf(const Layout& layout, const Regional& regional) {
    if (!layout.document.time_scale) return {};
    // Indexed by line number less 1. Lines without symbols keep an empty span, as they have no
    // labels to make room for.
    std::vector<Span> wanted(layout.document.lines.size());
    for (int line = 1; line <= layout.last_line; ++line) {
        if (layout.document.lines[line - 1].symbols.empty()) continue;
        wanted[line - 1] = Labels(layout, regional, line).Wanted();
    }
    return PlanRoutes(layout, wanted);
}

// Makes the lines with a cramped text high enough to wrap it, if the other lines can afford that.
Layout LayOut(const Document& document, const Regional& regional, double bottom) {
    const double top = BottomOfTitles(document);
    Layout even(document, top, bottom);
    if (!document.time_scale) return even;

    const auto channels = ChannelsAcross(RoutesOf(even, regional), 1, even.last_line);
    // A factor on the even line height that gives room for two rows of text. With a font size of
    // 8, a least gap of 2 and a line height of 12 it is (18.4 + 2) / 12 = 1.7.
    const double height =
        std::max(1.0, (2.3 * even.font_size + even.LeastGap()) / even.line_height);
    std::map<int, double> tall_lines;
    for (int line = 1; line <= even.last_line; ++line) {
        if (document.lines[line - 1].symbols.empty()) continue;
        if (Labels(even, regional, line, channels[line - 1]).IsCramped()) tall_lines[line] = height;
    }
    Layout uneven(document, top, bottom, tall_lines);
    // Higher lines may force a smaller font on the whole document. If the even layout has a size
    // of 10 and this one 8.4, the loss is too great and the even one is kept.
    return uneven.font_size < 0.85 * even.font_size ? even : uneven;
}

}  // namespace

// Members are initialised in the order of their declaration, and that order matters: the layout
// needs the legend's height, and the routes need the layout. The document and the regional
// settings are held by reference and must outlive the painter.
Painter::Painter(const Document& document, const Regional& regional)
    : document_(Checked(document)),
      regional_(regional),
      legend_(document, regional),
      layout_(LayOut(document, regional, kFooterTop - legend_.Height())),
      routes_(RoutesOf(layout_, regional)) {}

Drawing Painter::Page(int page) const {
    Drawing drawing;
    drawing.AddBox({0, 0, kPageWidth, kPageHeight}, kWhite);
    AddTitles(drawing, document_);
    AddTable(drawing, page);
    if (document_.time_scale) AddSchedule(drawing, page);
    const auto [left, top, right, bottom] = layout_.BodyOf(page);
    // Down the left, along the bottom and up the right; the top is left open. It comes after the
    // table, whose line backgrounds would otherwise cover it.
    drawing.AddLine({{left, top}, {left, bottom}, {right, bottom}, {right, top}}, {kRule, 0.7});
    legend_.AddTo(drawing, bottom);
    if (const int pages = PageCount(document_); pages > 1) {
        AddText(drawing, "Page " + std::to_string(page) + " of " + std::to_string(pages),
                {8, false, kMutedInk}, {kMargin, kFooterTop, kPageWidth - kMargin, kFooterTop + 14},
                Align::Right);
    }
    return drawing;
}

void Painter::AddTable(Drawing& drawing, int page) const {
    const Box& heading = layout_.heading;
    // Taken from the document's font size, even though the cells may be set in the layout's
    // smaller one, so that headings and cells are indented alike.
    const double padding = 0.6 * document_.font_size;
    drawing.AddBox(heading, kHeading);
    for (const Layout::PlacedColumn& placed : layout_.columns) {
        const Column& column = *placed.column;
        AddText(drawing, column.heading + ' ' + column.second_heading,
                {document_.font_size, true, kWhite},
                CellOf(placed, heading.Center().y, heading.Height() - 4, padding), column.align);
    }

    for (int number = layout_.FirstLineOf(page); number <= layout_.LastLineOf(page); ++number) {
        const Line& line = document_.lines[number - 1];
        if (!IsUsed(document_, line)) continue;
        const Box box = layout_.BandOf(number);
        drawing.AddBox(box, BackgroundOf(number));
        if (const std::optional<Color> accent = AccentOf(document_, line)) {
            // Drawn over the background just added, as a strip at its left edge.
            drawing.AddBox({box.left, box.top, box.left + kAccentWidth, box.bottom}, *accent);
        }
        for (const Layout::PlacedColumn& placed : layout_.columns) {
            const auto cell = line.cells.find(placed.column->number);
            if (cell == line.cells.end()) continue;
            AddText(drawing, cell->second, {layout_.font_size},
                    CellOf(placed, layout_.BoxOf(number).Center().y, layout_.TextHeight(number),
                           padding),
                    placed.column->align);
        }
    }

    // The rules between columns come after the loop over the lines, or the backgrounds would hide
    // them.
    const auto [left, top, right, bottom] = layout_.BodyOf(page);
    for (const Layout::PlacedColumn& placed : layout_.columns) {
        drawing.AddLine({{placed.span.right, top}, {placed.span.right, bottom}}, {kRule, 0.5});
    }
}

void Painter::AddSchedule(Drawing& drawing, int page) const {
    const Box body = layout_.BodyOf(page);
    AddTimeScale(drawing, layout_, body);
    // Both ends of the schedule count as inside. The line is added before the paths, so bars and
    // marks lie over it.
    if (const std::optional<Date> today = document_.current_date;
        today && *today >= document_.start_date && *today <= document_.end_date) {
        const double x = layout_.EndOfDay(*today);
        AddStatusLine(drawing, {x, body.top}, {x, body.bottom});
    }

    const int last = layout_.LastLineOf(page);
    for (int line = layout_.FirstLineOf(page); line <= last; ++line) {
        if (document_.lines[line - 1].symbols.empty()) continue;
        // Gathers neighbouring lines of one path, so that AddPath can treat them together. The
        // search stops at the page's last line, so a path that crosses a page end is drawn in two
        // parts, which may put their names on different sides.
        const int first = line;
        while (line < last && ContinuesPath(document_, line + 1)) ++line;
        AddPath(drawing, first, line);
    }
    for (const Route& route : routes_) AddRoute(drawing, layout_, route, page);
}

// The names of a path read best when all are on one side of their bars.
void Painter::AddPath(Drawing& drawing, int first, int last) const {
    const auto channels = ChannelsAcross(routes_, first, last);
    std::vector<Labels> labels;
    double gain_on_the_right = 0;
    for (int line = first; line <= last; ++line) {
        // The reference is used only until the next turn, as adding another element may move the
        // ones before it.
        const Labels& added = labels.emplace_back(layout_, regional_, line, channels[line - first]);
        // Adds up what the right side would save. Costs of 5 left and 2 right on one line, then 1
        // left and 3 right on the next, give 3 - 2 = 1, so the names go right; a sum of zero puts
        // them left.
        gain_on_the_right += added.CostOf(Side::Left) - added.CostOf(Side::Right);
    }
    const Side side = gain_on_the_right > 0 ? Side::Right : Side::Left;
    for (int line = first; line <= last; ++line) {
        AddSymbols(drawing, line);
        labels[line - first].AddTo(drawing, side, BackgroundOf(line));
    }
}

void Painter::AddSymbols(Drawing& drawing, int number) const {
    const Line& line = document_.lines[number - 1];
    const double y = layout_.BoxOf(number).Center().y;
    // Backwards, so that the first symbol's bar covers the connectors that run along it.
    for (auto next = line.symbols.rbegin(); next != line.symbols.rend(); ++next) {
        const Symbol& symbol = *next;
        for (const auto& [slot, connector] : symbol.horizontal) {
            if (!connector.IsDrawn()) continue;
            const double from = layout_.PlaceOf(symbol);
            const double to = layout_.PlaceOf(document_.SymbolAt(number, connector.symbol));
            // How far the bar counts as done. With neither a percentage nor a current date it
            // stays at the start, so nothing is done. With 25 percent, a bar from 100 to 300 is
            // done up to 150. A place taken from the current date may lie before or beyond the
            // bar, and goes to AddBar as it is.
            double done = from;
            if (line.percent_complete) {
                done = std::lerp(from, to, *line.percent_complete / 100);
            } else if (document_.current_date) {
                done = layout_.EndOfDay(*document_.current_date);
            }
            AddBar(drawing, document_.StyleOfBar(connector.type), {from, y}, to, done,
                   layout_.font_size);
        }
    }
    // A pass of its own, so that the marks lie on top of the line's bars.
    for (const Symbol& symbol : line.symbols) {
        AddMark(drawing, document_.StyleOfSymbol(symbol.type), {layout_.PlaceOf(symbol), y},
                layout_.font_size);
    }
}

// Every other line is a shade darker, to lead the eye across the page.
Color Painter::BackgroundOf(int line) const {
    // The labels are given this colour too, so it has to be the one AddTable fills the line with.
    const std::optional<Color> accent = AccentOf(document_, document_.lines[line - 1]);
    const bool darker = line % 2 == 0;
    if (!accent) return darker ? Tint(kHeading, 0.05) : kWhite;
    return Tint(*accent, darker ? 0.07 : 0.03);
}

}  // namespace keldrin::standin::milestones
