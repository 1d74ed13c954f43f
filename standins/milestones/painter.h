// Paints the pages of a document. Every output plays the same drawing back.
#pragma once

#include <vector>

#include "platform/regional.h"
#include "standins/milestones/layout.h"
#include "standins/milestones/legend.h"
#include "standins/milestones/routes.h"

namespace keldrin::standin::milestones {

class Painter {
public:
    // Lays out all pages, so the document must not change while the painter lasts. Throws Error
    // when the document does not pass its check.
    Painter(const Document& document, const Regional& regional);

    // `page` is from 1 to the document's PageCount.
    Drawing Page(int page) const;

private:
    void AddTable(Drawing& drawing, int page) const;
    void AddSchedule(Drawing& drawing, int page) const;
    void AddPath(Drawing& drawing, int first, int last) const;
    void AddSymbols(Drawing& drawing, int line) const;
    Color BackgroundOf(int line) const;

    const Document& document_;
    const Regional& regional_;
    Legend legend_;
    Layout layout_;
    std::vector<Route> routes_;
};

}  // namespace keldrin::standin::milestones
