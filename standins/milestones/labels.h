// The texts of a line's symbols. They stand before and after the symbols; where a connector is in
// the way they move aside, and a dotted leader ties them to their place.
#pragma once

#include <string>
#include <vector>

#include "platform/regional.h"
#include "standins/milestones/layout.h"

namespace keldrin::standin::milestones {

class Labels {
public:
    // `line` must have a symbol.
    Labels(const Layout& layout, const Regional& regional, int line);

    // What texts and symbols cover when nothing is in their way.
    Span Wanted() const;
    // `channels` are the places at which connectors cross the line.
    void AddTo(Drawing& drawing, const std::vector<double>& channels, Color background) const;

private:
    struct Label {
        std::string text;
        Font font;
        Span home;              // what it describes
        bool before;            // on which side of that it belongs
        bool optional = false;  // left out unless it fits next to its home
    };
    struct Placed;

    Placed Place(const Label& label, std::vector<Span> taken) const;
    double Gap() const { return 0.45 * layout_.font_size; }

    const Layout& layout_;
    int line_;
    Span symbols_;
    std::vector<Span> solid_;  // the marks and the bar
    std::vector<Label> labels_;
};

}  // namespace keldrin::standin::milestones
