// The legend under the lines: a sample and a text for each entry, flowing from left to right.
#pragma once

#include <vector>

#include "platform/regional.h"
#include "standins/milestones/document.h"
#include "standins/milestones/text_fit.h"

namespace keldrin::standin::milestones {

// Leaves out the entries without a text and those of a symbol that is on no line, and adds one for
// the current date.
class Legend {
public:
    Legend(const Document& document, const Regional& regional);

    double Height() const;
    void AddTo(Drawing& drawing, double top) const;

private:
    struct Item {
        const LegendEntry* entry;  // null for the current date
        TextBlock text;
        TextBlock second_text;
        double left;
        int row;
    };

    void Append(const LegendEntry* entry, std::string_view text, std::string_view second_text);
    void AddSample(Drawing& drawing, const LegendEntry* entry, const Box& box) const;

    const Document& document_;
    std::vector<Item> items_;
    double next_left_;
};

}  // namespace keldrin::standin::milestones
