// The texts of a line's symbols. They stand before and after the symbols; where a connector is in
// the way they change sides, or else move aside, and a dotted leader ties them to their place.
#pragma once

#include <string>
#include <vector>

#include "platform/regional.h"
#include "standins/milestones/layout.h"

namespace keldrin::standin::milestones {

enum class Side { Left, Right };

class Labels {
public:
    // `line` must have a symbol. `channels` are the places at which connectors cross it.
    Labels(const Layout& layout, const Regional& regional, int line,
           const std::vector<double>& channels = {});

    // What texts and symbols cover when nothing is in their way.
    Span Wanted() const;
    // `side` is where the line's name should stand. What speaks against it, as a distance between
    // name and symbols that would be just as bad.
    double CostOf(Side side) const;
    // Whether a text must be set much smaller than the others, or far from its place.
    bool IsCramped() const;
    void AddTo(Drawing& drawing, Side side, Color background) const;

private:
    struct Label {
        std::string text;
        Font font;
        Span home;              // what it describes
        bool before;            // on which side of that it belongs
        bool optional = false;  // left out unless it fits next to its home
    };
    struct Placed;
    struct Arrangement;

    Arrangement Arrange(Side side) const;
    Arrangement PlaceInTurn(const std::vector<Label>& labels, Side side) const;
    Placed Place(const Label& label, std::vector<Span> taken) const;
    double Gap() const { return 0.45 * layout_.font_size; }

    const Layout& layout_;
    int line_;
    Span symbols_;
    std::vector<Span> solid_;  // the marks, the bar and the channels
    std::vector<Label> labels_;
};

}  // namespace keldrin::standin::milestones
