/*
 * Lays out the legend in the constructor and paints it later, so that its height is known before
 * it has a place. Append measures each item and lets it flow on from `next_left_` in the row of
 * the last item; AddTo merely adds the top. Items point to the entries of the document, which must
 * outlive the legend.
 */
#include "standins/milestones/legend.h"

#include <algorithm>

#include "standins/milestones/glyphs.h"
#include "standins/milestones/layout.h"

namespace keldrin::standin::milestones {
namespace {

constexpr double kFontSize = 8;
constexpr double kRowHeight = 13;
constexpr double kSpaceAbove = 6;
constexpr double kWidestText = 220;
constexpr double kGap = 4;
constexpr double kSpaceBetween = 16;
constexpr int kMostRows = 8;

const Symbol* FirstOfType(const Document& document, int type) {
    for (const Line& line : document.lines) {
        const auto found = std::ranges::find(line.symbols, type, &Symbol::type);
        // The symbol found is the first by line, not by date, and its date is the one that a dated
        // entry shows.
        if (found != line.symbols.end()) return &*found;
    }
    return nullptr;
}

bool IsPath(const LegendEntry* entry) {
    return entry && !entry->second_text.empty();
}

double SampleWidth(const LegendEntry* entry) {
    return entry && entry->connector != 0 ? 20 : 9;
}

}  // namespace

Legend::Legend(const Document& document, const Regional& regional)
    : document_(document), next_left_(kMargin) {
    for (const auto& [number, entry] : document.legend) {
        const Symbol* symbol = FirstOfType(document, entry.start_symbol);
        // An entry with a finish symbol stays even if its start symbol is on no line.
        if (entry.text.empty() || (!symbol && entry.finish_symbol == 0)) continue;
        const bool dated = symbol && document.StyleOfSymbol(symbol->type).dated;
        Append(&entry, entry.text, dated ? regional.ShortDate(symbol->date) : entry.second_text);
    }
    if (document.time_scale && document.current_date) {
        Append(nullptr, "Status date", regional.ShortDate(*document.current_date));
    }
}

double Legend::Height() const {
    // Rows count from 0, so items in two rows make 6 + 2 * 13 = 32 points.
    return items_.empty() ? 0 : kSpaceAbove + (items_.back().row + 1) * kRowHeight;
}

void Legend::AddTo(Drawing& drawing, double top) const {
    for (const Item& item : items_) {
        const double row_top = top + kSpaceAbove + item.row * kRowHeight;
        Box box{item.left, row_top, item.left + SampleWidth(item.entry), row_top + kRowHeight};
        AddSample(drawing, item.entry, box);
        // These steps follow the widths and gaps that Append adds up, so the two must change
        // together.
        box.left = box.right + kGap;
        AddText(drawing, item.text, box, Align::Left);
        box.left += item.text.width + kGap;
        AddText(drawing, item.second_text, box, Align::Left);
    }
}

void Legend::Append(const LegendEntry* entry, std::string_view text, std::string_view second_text) {
    Item item{entry, FitText(text, {kFontSize, !second_text.empty()}, kWidestText, kRowHeight),
              FitText(second_text, {kFontSize}, kWidestText, kRowHeight), next_left_,
              items_.empty() ? 0 : items_.back().row};
    // Even with both texts at their widest this is 20 + 220 + 220 + 8 = 468, which fits in the 742
    // points between the margins. An item moved to a new row thus needs no second check.
    const double width = SampleWidth(entry) + item.text.width + item.second_text.width + 2 * kGap;
    // The paths have a row to themselves.
    const bool after_paths = !items_.empty() && IsPath(items_.back().entry) && !IsPath(entry);
    if (after_paths || item.left + width > kPageWidth - kMargin) {
        item.left = kMargin;
        // Rows 0 to 7 are used, and an item that would open another is dropped. As `next_left_`
        // stays where it was, a later and narrower item may still fit in the last row.
        if (++item.row == kMostRows) return;
    }
    next_left_ = item.left + width + kSpaceBetween;
    items_.push_back(std::move(item));
}

void Legend::AddSample(Drawing& drawing, const LegendEntry* entry, const Box& box) const {
    const Point middle = box.Center();
    if (!entry) return AddStatusLine(drawing, {middle.x, box.top}, {middle.x, box.bottom});

    const auto shape_of = [&](int type) { return document_.StyleOfSymbol(type).shape; };
    const auto add_mark = [&](int type, double x) {
        if (type != 0) AddMark(drawing, document_.StyleOfSymbol(type), {x, middle.y}, kFontSize);
    };
    // Without a connector the mark stands alone in the middle, and the finish symbol is not drawn.
    if (entry->connector == 0) return add_mark(entry->start_symbol, middle.x);

    // A progress symbol fills the sample to its middle: a bar from 25 to 45 is filled up to 35.
    // Otherwise `done` is the left end, for which AddBar fills nothing.
    const bool filled =
        entry->start_symbol != 0 && shape_of(entry->start_symbol) == Shape::Progress;
    AddBar(drawing, document_.StyleOfBar(entry->connector), {box.left, middle.y}, box.right,
           filled ? middle.x : box.left, kFontSize);
    // The marks come after the bar so that they cover its ends; a type of 0 adds none.
    add_mark(entry->start_symbol, box.left);
    add_mark(entry->finish_symbol, box.right);
}

}  // namespace keldrin::standin::milestones
