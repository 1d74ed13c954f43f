// The ways of the vertical connectors. Each leaves its symbol for the gap between two lines, runs
// along that gap to a channel, down or up the channel, and along another gap to its target. So only
// the channel crosses other lines, and it is chosen to keep clear of what is on them.
#pragma once

#include <vector>

#include "standins/milestones/layout.h"

namespace keldrin::standin::milestones {

struct Route {
    struct End {
        int line = 0;
        const Symbol* symbol = nullptr;
        double x = 0;
        double lane = 0;  // how far below the middle of the gap it runs
    };

    End from;
    End to;
    double channel = 0;
    bool joins_paths = false;  // rather than two tasks of one path
    Color color;
};

// `wanted` is, for each line, where its texts would stand if nothing were in their way.
std::vector<Route> PlanRoutes(const Layout& layout, const std::vector<Span>& wanted);

// For each of the lines `first` to `last`, the places at which channels run through it.
std::vector<std::vector<double>> ChannelsAcross(const std::vector<Route>& routes, int first,
                                                int last);

// Adds as much of the route as is on the page, and the page's number where it goes on.
void AddRoute(Drawing& drawing, const Layout& layout, const Route& route, int page);

}  // namespace keldrin::standin::milestones
