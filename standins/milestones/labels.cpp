#include "standins/milestones/labels.h"

#include <algorithm>
#include <limits>

#include "common/text.h"
#include "standins/milestones/text_fit.h"

namespace keldrin::standin::milestones {
namespace {

constexpr int kTextToTheRight = 7;

// What speaks against a place, as a distance from the symbols that would be just as bad.
constexpr double kCostOfWrongSide = 60;
constexpr double kCostOfExtraLine = 60;
constexpr double kCostOfHalfSize = 1500;

std::vector<const Symbol*> InDateOrder(const Line& line) {
    std::vector<const Symbol*> symbols;
    symbols.reserve(line.symbols.size());
    for (const Symbol& symbol : line.symbols) symbols.push_back(&symbol);
    std::ranges::stable_sort(symbols, {}, &Symbol::date);
    return symbols;
}

}  // namespace

struct Labels::Placed {
    TextBlock block;
    Span span;
    bool before = false;
};

Labels::Labels(const Layout& layout, const Regional& regional, int line)
    : layout_(layout),
      line_(line),
      symbols_(layout.SpanOf(layout.document.lines[line - 1])) {
    // Dates come first, to get the places next to their symbols.
    std::vector<Label> texts;
    const std::vector<const Symbol*> symbols = InDateOrder(layout.document.lines[line - 1]);
    for (const Symbol* symbol : symbols) {
        const SymbolStyle& style = layout.document.StyleOfSymbol(symbol->type);
        const bool follows = style.shape == Shape::Finish || symbol->text_position == kTextToTheRight;
        if (style.dated) {
            const bool ends_line = symbols.size() > 1 && symbol == symbols.back();
            labels_.push_back({style.caption + ' ' + regional.ShortDate(symbol->date),
                               {layout.font_size},
                               !ends_line});
        }
        if (Trim(symbol->text).empty()) continue;
        const Color color = follows ? kMutedInk : kInk;
        texts.push_back({symbol->text, {layout.font_size, style.dated, color}, !follows});
    }
    labels_.insert(labels_.end(), texts.begin(), texts.end());
}

Span Labels::Wanted() const {
    Span span = symbols_;
    for (const Label& label : labels_) {
        const double width = TextWidth(label.text, label.font) + 2 * Gap();
        if (label.before) {
            span.left -= width;
        } else {
            span.right += width;
        }
    }
    return span;
}

void Labels::AddTo(Drawing& drawing, const std::vector<double>& channels, Color background) const {
    std::vector<Span> taken{symbols_};
    for (const double x : channels) taken.push_back({x, x});
    std::vector<Placed> placed;
    for (const Label& label : labels_) {
        placed.push_back(Place(label, taken));
        const auto [left, right] = placed.back().span;
        taken.push_back({left - Gap() / 2, right + Gap() / 2});
    }

    const double y = layout_.BoxOf(line_).Center().y;
    for (const auto& [block, span, before] : placed) {
        const double left = (before ? span.right : symbols_.right) + Gap() / 2;
        const double right = (before ? symbols_.left : span.left) - Gap() / 2;
        if (right - left < 2 * Gap()) continue;
        drawing.AddDashes({left, y}, {right, y}, {Tint(kMutedInk, 0.7), 0.06 * layout_.font_size},
                          0.18 * layout_.font_size);
    }
    // The backing keeps the grid, the status line and the leaders out of the letters.
    for (const auto& [block, span, before] : placed) {
        const double reach =
            std::min(layout_.TextHeight() / 2,
                     0.6 * block.font.size * static_cast<double>(block.lines.size()));
        drawing.AddBox({span.left - 0.8 * Gap(), y - reach, span.right + 0.8 * Gap(), y + reach},
                       background);
        AddText(drawing, block, {span.left, y, span.right, y}, before ? Align::Right : Align::Left);
    }
}

// Tries each free stretch of the line, at its end that is nearest to the symbols.
Labels::Placed Labels::Place(const Label& label, std::vector<Span> taken) const {
    taken.push_back({layout_.plot.right, layout_.plot.right});
    std::ranges::sort(taken, {}, &Span::left);

    Placed best{.span = symbols_};
    double least = std::numeric_limits<double>::max();
    double free_from = layout_.plot.left;
    for (const Span& next : taken) {
        const Span room{free_from + Gap(), next.left - Gap()};
        free_from = std::max(free_from, next.right);
        if (room.right - room.left < layout_.font_size) continue;

        TextBlock block = FitText(label.text, label.font, room.right - room.left, layout_.TextHeight());
        const bool before = room.right < symbols_.left;
        const double cost = (before ? symbols_.left - room.right : room.left - symbols_.right) +
                            (before == label.before ? 0 : kCostOfWrongSide) +
                            kCostOfExtraLine * static_cast<double>(block.lines.size()) +
                            kCostOfHalfSize * layout_.font_size / block.font.size;
        if (cost >= least) continue;
        least = cost;
        const double left = before ? room.right - block.width : room.left;
        const Span span{left, left + block.width};
        best = {std::move(block), span, before};
    }
    return best;
}

}  // namespace keldrin::standin::milestones
