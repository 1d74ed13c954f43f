/*
 * Finds places for the texts of one line's symbols by comparing costs that are all measured as
 * distances in points. The constructor gathers the occupied stretches and the labels in order of
 * precedence. Arrange tries one or two such orders through PlaceInTurn, which gives each label to
 * Place and then blocks the stretch it took. Nothing is cached: asking for a cost and drawing both
 * arrange anew, and agree because they start from the same members. The layout is held by
 * reference and must outlive the object.
 */
#include "standins/milestones/labels.h"

#include <algorithm>

#include "common/text.h"
#include "standins/milestones/text_fit.h"

namespace keldrin::standin::milestones {
namespace {

constexpr int kTextToTheRight = 7;

// What speaks against a place, as a distance from the symbols that would be just as bad.
constexpr double kCostOfRightSide = 4;
constexpr double kCostOfWrongSide = 30;
constexpr double kCostOfOmission = 35;
constexpr double kCostOfExtraLine = 60;
constexpr double kCostOfHalfSize = 1500;

std::vector<const Symbol*> InDateOrder(const Line& line) {
    std::vector<const Symbol*> symbols;
    symbols.reserve(line.symbols.size());
    for (const Symbol& symbol : line.symbols) symbols.push_back(&symbol);
    std::ranges::stable_sort(symbols, {}, &Symbol::date);
    return symbols;
}

// A label may stand between two marks, but not on one, nor on a bar.
std::vector<Span> SolidSpans(const Layout& layout, const Line& line) {
    std::vector<Span> spans;
    for (const Symbol& symbol : line.symbols) {
        spans.push_back(layout.SpanOf(symbol));
        // A solid bar stretches the span of its first symbol to the far end. `connector.symbol`
        // counts from 1 in the line's stored order, so the symbols must not be sorted here. Dashed
        // bars are left open to texts.
        for (const auto& [slot, connector] : symbol.horizontal) {
            if (!connector.IsDrawn()) continue;
            if (layout.document.StyleOfBar(connector.type).stroke == Stroke::Dashes) continue;
            spans.back() = spans.back().With(layout.SpanOf(line.symbols[connector.symbol - 1]));
        }
    }
    return spans;
}

// The text of a bar's finish belongs to the bar, not to a mark that stands apart from it.
Span HomeOfText(const Layout& layout, const Line& line, const Symbol& symbol) {
    if (layout.document.StyleOfSymbol(symbol.type).shape != Shape::Finish)
        return layout.SpanOf(line);
    const double x = layout.PlaceOf(symbol);
    Span home{x, x};
    // Spans are tested against the finish itself, not against the growing home. With a bar from
    // 100 to 200 and a separate diamond at 260, the text of the finish at 200 has its home from
    // 100 to 200.
    for (const Span& span : SolidSpans(layout, line)) {
        if (span.left <= x && x <= span.right) home = home.With(span);
    }
    return home;
}

}  // namespace

// `span` is what the text covers, and `leader` the stretch between it and its home. A block
// without lines means that no place was found.
struct Labels::Placed {
    TextBlock block;
    Span span;
    Span leader;
    Align align = Align::Left;
    double cost = 0;
};

// `cost` also counts the labels that found no place, so it can exceed the sum over `labels`.
struct Labels::Arrangement {
    std::vector<Placed> labels;
    double cost = 0;
};

Labels::Labels(const Layout& layout, const Regional& regional, int line,
               const std::vector<double>& channels)
    : layout_(layout),
      line_(line),
      symbols_(layout.SpanOf(layout.document.lines[line - 1])),
      solid_(SolidSpans(layout, layout.document.lines[line - 1])) {
    // A channel has no width of its own; the gap that Place keeps on both sides of it holds the
    // texts away.
    for (const double x : channels) solid_.push_back({x, x});
    // What is placed first gets the nearer place. A date can be left out, since the legend has it.
    std::vector<Label> names;
    const std::vector<const Symbol*> symbols = InDateOrder(layout.document.lines[line - 1]);
    for (const Symbol* symbol : symbols) {
        const SymbolStyle& style = layout.document.StyleOfSymbol(symbol->type);
        // A date belongs before its symbol, except that of the latest one, which goes after it.
        if (style.dated) {
            labels_.push_back({style.caption + ' ' + regional.ShortDate(symbol->date),
                               {layout.font_size},
                               layout.SpanOf(*symbol),
                               symbol != symbols.back(),
                               true});
        }
        if (Trim(symbol->text).empty()) continue;
        // Such a text stands after its home, in muted ink. Bold is given to the names of dated
        // symbols alone, and Arrange recognises them by it.
        const bool after = style.shape == Shape::Finish || symbol->text_position == kTextToTheRight;
        (style.dated ? names : labels_)
            .push_back({symbol->text,
                        {layout.font_size, style.dated, after ? kMutedInk : kInk},
                        HomeOfText(layout, layout.document.lines[line - 1], *symbol),
                        !after});
    }
    labels_.insert(labels_.end(), names.begin(), names.end());
}

Span Labels::Wanted() const {
    Span span = symbols_;
    for (const Label& label : labels_) {
        // Each text is counted outside the symbols with a gap at both ends, even if Arrange would
        // find it room between two marks.
        const double width = TextWidth(label.text, label.font) + 2 * Gap();
        if (label.before) {
            span.left -= width;
        } else {
            span.right += width;
        }
    }
    return span;
}

double Labels::CostOf(Side side) const {
    return Arrange(side).cost + (side == Side::Right ? kCostOfRightSide : 0);
}

bool Labels::IsCramped() const {
    return std::ranges::any_of(Arrange(Side::Left).labels, [this](const Placed& label) {
        // With a font size of 10, this means a text below 8.5 or a leader longer than 120 points.
        return label.block.font.size < 0.85 * layout_.font_size ||
               label.leader.right - label.leader.left > 2 * kCostOfExtraLine;
    });
}

void Labels::AddTo(Drawing& drawing, Side side, Color background) const {
    const std::vector<Placed> placed = Arrange(side).labels;
    const Box band = layout_.BandOf(line_);
    const double y = layout_.BoxOf(line_).Center().y;
    const double size = layout_.font_size;
    for (const Placed& label : placed) {
        const auto [left, right] = label.leader;
        // A text right beside its home has a leader of just one gap, which needs no dots.
        if (right - left < 3 * Gap()) continue;
        drawing.AddDashes({left + Gap(), y}, {right - Gap(), y},
                          {Tint(kMutedInk, 0.7), 0.06 * size}, 0.18 * size);
    }
    // The backing keeps the grid, the status line and all dashes out of the letters.
    for (const Placed& label : placed) {
        const auto [left, right] = label.span;
        // The backing reaches three quarters of a gap past the text, less than the full gap that
        // Place leaves to a mark, so it doesn't cut into the mark beside it.
        drawing.AddBox({left - 0.75 * Gap(), band.top, right + 0.75 * Gap(), band.bottom},
                       background);
        AddText(drawing, label.block, {left, y, right, y}, label.align);
    }
}

// The bold name of a dated symbol lets the dates go first, unless that sends it far away. On the
// right it reads better before them.
Labels::Arrangement Labels::Arrange(Side side) const {
    Arrangement dates_first = PlaceInTurn(labels_, side);
    const auto is_name = [](const Label& label) { return label.font.bold; };
    if (std::ranges::none_of(labels_, is_name)) return dates_first;

    // Both groups keep their own order. Names go first on the right even at equal cost, but on the
    // left only if that saves more than one point.
    std::vector<Label> labels = labels_;
    std::ranges::stable_partition(labels, is_name);
    Arrangement names_first = PlaceInTurn(labels, side);
    const double advantage = side == Side::Right ? 1 : -1;
    return std::move(names_first.cost < dates_first.cost + advantage ? names_first : dates_first);
}

Labels::Arrangement Labels::PlaceInTurn(const std::vector<Label>& labels, Side side) const {
    Arrangement arrangement;
    std::vector<Span> taken = solid_;
    for (Label label : labels) {
        // With the line's name on the right, the texts move behind the symbols too; dates keep
        // their own side.
        if (side == Side::Right && !label.optional) label.before = false;
        // It needs no leader past the texts that stand next to its home.
        for (const Placed& other : arrangement.labels) {
            // The distance is negative where the two overlap. With a gap of 4.5, a text that ends
            // at 95.5 beside a home from 100 is nearer than 9, so the home grows to include it and
            // a leader starts beyond that text.
            const double distance =
                std::max(other.span.left - label.home.right, label.home.left - other.span.right);
            if (distance < 2 * Gap()) label.home = label.home.With(other.span);
        }
        Placed place = Place(label, taken);
        // This comes before the test for an empty block, so that an omitted date still costs its
        // 35 points.
        arrangement.cost += place.cost;
        if (place.block.lines.empty()) continue;
        // Half a gap here and the full gap in Place keep texts one and a half gaps apart, still
        // near enough to be joined to the home above.
        taken.push_back({place.span.left - Gap() / 2, place.span.right + Gap() / 2});
        arrangement.labels.push_back(std::move(place));
    }
    return arrangement;
}

// Tries each free stretch of the line, at its end that is nearest to the label's home. The block
// is empty when none will do.
Labels::Placed Labels::Place(const Label& label, std::vector<Span> taken) const {
    // With the home among the taken spans, no room can reach across it, so each lies wholly before
    // or after. The right edge of the plot closes the last room.
    taken.push_back(label.home);
    taken.push_back({layout_.plot.right, layout_.plot.right});
    std::ranges::sort(taken, {}, &Span::left);

    // This cost counts only if no room will do, as the first acceptable room replaces it whatever
    // its own cost.
    Placed best{.cost = label.optional ? kCostOfOmission : kCostOfHalfSize};
    double free_from = layout_.plot.left;
    for (const Span& next : taken) {
        const Span room{free_from + Gap(), next.left - Gap()};
        // Spans may overlap or contain each other, so the free stretch must not move back to the
        // left.
        free_from = std::max(free_from, next.right);
        if (room.right - room.left < layout_.font_size) continue;

        TextBlock block =
            FitText(label.text, label.font, room.right - room.left, layout_.TextHeight(line_));
        const bool before = room.right < label.home.left;
        const Span leader =
            before ? Span{room.right, label.home.left} : Span{label.home.right, room.left};
        const bool awkward =
            leader.right - leader.left > 2 * Gap() || block.font.size < 0.8 * layout_.font_size;
        // A date is dropped rather than led from afar or set below 0.8 of the font size.
        if (label.optional && awkward) continue;

        // At full size on one line, a text 4.5 points away on the wrong side costs 34.5 and so
        // beats one 40 points away on the right side. Shrinking from 10 to 8 adds 1500 * 0.25 =
        // 375.
        const double cost = leader.right - leader.left +
                            (before == label.before ? 0 : kCostOfWrongSide) +
                            kCostOfExtraLine * static_cast<double>(block.lines.size() - 1) +
                            kCostOfHalfSize * (layout_.font_size / block.font.size - 1);
        // At equal cost the room further left stays.
        if (!best.block.lines.empty() && cost >= best.cost) continue;
        const double left = before ? room.right - block.width : room.left;
        const Span span{left, left + block.width};
        best = {std::move(block), span, leader, before ? Align::Right : Align::Left, cost};
    }
    return best;
}

}  // namespace keldrin::standin::milestones
