/*
 * Plans the connectors between symbols on different lines and draws the part of each that falls on
 * a page. A route leaves its symbol, runs along the gap beside that line to its channel, follows
 * the channel up or down, and comes to the other symbol through the gap beside that one.
 * PlanRoutes fills in a route step by step: its ends, its channel, the spread of ends that meet,
 * and the lanes that part the runs in one gap. AddRoute relies on those values being final. Line
 * numbers count from 1, and y grows downwards.
 */
#include "standins/milestones/routes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "standins/milestones/glyphs.h"
#include "standins/milestones/text_fit.h"

namespace keldrin::standin::milestones {
namespace {

// What speaks against a channel, as the length of a detour that would be just as bad.
constexpr double kCostOfText = 8;
constexpr double kCostOfBends = 10;
constexpr double kCostOfBar = 80;
constexpr double kCostOfSymbol = 400;
// Weighs as much as ten symbols or fifty bars, so channels share a place only when the
// alternatives are worse still.
constexpr double kCostOfOtherChannel = 4000;

constexpr double kChannelStep = 1.5;
constexpr double kChannelDistance = 5.5;
constexpr double kPageMarkRadius = 4.4;

Shape ShapeOf(const Layout& layout, const Symbol& symbol) {
    return layout.document.StyleOfSymbol(symbol.type).shape;
}

// A progress symbol is not to be seen, so the symbol before it takes its connectors.
Route::End EndAt(const Layout& layout, int line, int number) {
    const Symbol* symbol = &layout.document.SymbolAt(line, number);
    // Stops at the first symbol, which is taken even if it is a progress symbol. In a line of
    // Start, Progress, Progress, a connector at number 3 thus ends at number 1. The end keeps a
    // pointer into the document, which must stay unchanged while the routes are in use.
    while (number > 1 && ShapeOf(layout, *symbol) == Shape::Progress) {
        symbol = &layout.document.SymbolAt(line, --number);
    }
    return {line, symbol, layout.PlaceOf(*symbol)};
}

// Whether it takes more than the gap between two lines, and so needs a channel.
bool IsFar(const Layout& layout, const Route& route) {
    return std::abs(route.to.line - route.from.line) > 1 ||
           layout.PageOf(route.to.line) != layout.PageOf(route.from.line);
}

std::vector<Route> Collect(const Layout& layout) {
    const Document& document = layout.document;
    std::vector<Route> routes;
    for (int line = 1; line <= layout.last_line; ++line) {
        for (int number = 1; const Symbol& symbol : document.lines[line - 1].symbols) {
            for (const auto& [slot, connector] : symbol.vertical) {
                // A connector to its own line crosses no gap, so it makes no route.
                if (!connector.IsDrawn() || connector.line == line) continue;
                routes.push_back({.from = EndAt(layout, line, number),
                                  .to = EndAt(layout, connector.line, connector.symbol),
                                  .joins_paths = slot > 1,
                                  .color = document.ColorOfLink(connector.type)});
            }
            // Counts symbols from 1, as SymbolAt does. It stands after the inner loop, so the
            // `continue` above skips a connector without upsetting the count.
            ++number;
        }
    }
    return routes;
}

// Sets the ends that meet on one side of one symbol next to each other, within its bar, and in the
// order of their channels.
void SpreadEnds(const Layout& layout, std::vector<Route>& routes) {
    struct Port {
        Route::End* end;
        double channel;
    };
    std::map<std::tuple<int, double, bool>, std::vector<Port>> sides;
    for (Route& route : routes) {
        const bool down = route.to.line > route.from.line;
        const bool far = IsFar(layout, route);
        sides[{route.from.line, route.from.x, down}].push_back({&route.from, route.channel});
        // The channel of a near route is the x of its target, which would tell nothing about the
        // order at the target itself. What counts there is where the route comes from.
        sides[{route.to.line, route.to.x, !down}].push_back(
            {&route.to, far ? route.channel : route.from.x});
    }
    for (auto& [side, ports] : sides) {
        // A single end stays where it is, which also keeps `gaps` below from being zero.
        if (ports.size() == 1) continue;
        std::ranges::stable_sort(ports, {}, &Port::channel);
        const Route::End& first = *ports.front().end;
        const Span symbols = layout.SpanOf(layout.document.lines[first.line - 1]);
        const auto gaps = static_cast<double>(ports.size() - 1);
        // With a font size of 10, three ends have two gaps and ask for a width of 11, unless the
        // line's symbols span too little for that.
        const double width =
            std::min(0.55 * layout.font_size * gaps, 0.85 * (symbols.right - symbols.left));
        const Shape shape = ShapeOf(layout, *first.symbol);
        // A bar extends to the right of a Start and to the left of a Finish, so the ends spread
        // that way. For a width of 11 and three ends the shifts are 0, 5.5, 11 at a Start, -11,
        // -5.5, 0 at a Finish, and -5.5, 0, 5.5 elsewhere.
        double shift = shape == Shape::Start ? 0 : shape == Shape::Finish ? -width : -width / 2;
        for (const Port& port : ports) {
            port.end->x += shift;
            shift += width / gaps;
        }
    }
}

// Keeps apart the connectors that run along one gap. Of those that leave a line in one direction,
// the foremost turns first, so that they do not cross.
void AssignLanes(const Layout& layout, std::vector<Route>& routes) {
    struct Run {
        std::pair<int, double> order;  // from the top of the gap down
        std::vector<Route::End*> ends;
    };
    std::map<int, std::vector<Run>> gaps;  // by the line above
    for (Route& route : routes) {
        const int top = std::min(route.from.line, route.to.line);
        if (!IsFar(layout, route)) {
            // A near route has one horizontal run, so both of its ends must get the same lane. If
            // they are at the same x there is no run and no lane is needed.
            if (route.from.x != route.to.x) gaps[top].push_back({{0, 0}, {&route.from, &route.to}});
            continue;
        }
        for (Route::End* end : {&route.from, &route.to}) {
            // An end that is already at the channel goes straight on and takes up no lane.
            if (end->x == route.channel) continue;
            // A smaller rank comes first. Of the ends at 10 and 20 that turn left, 10 is foremost;
            // of those that turn right, 20 is, hence the changed sign.
            const double rank = route.channel < end->x ? end->x : -end->x;
            if (end->line == top) {
                gaps[top].push_back({{-1, rank}, {end}});
            } else {
                // Gaps go by the line above them, so the lower end belongs to the one before its
                // line. The order is mirrored there: the foremost run lies nearest to its own
                // line, which is the bottom of the gap.
                gaps[end->line - 1].push_back({{1, -rank}, {end}});
            }
        }
    }
    for (auto& [line, runs] : gaps) {
        // A lone run needs no parting, and the division below would be by zero.
        if (runs.size() == 1) continue;
        const double room = 0.8 * layout.LeastGap() + 0.6 * layout.SpaceBelow(line);
        std::ranges::stable_sort(runs, {}, &Run::order);
        // Lanes are offsets from the middle of the gap. Three runs with a room of 6 get -3, 0 and
        // 3.
        double lane = -room / 2;
        for (const Run& run : runs) {
            for (Route::End* end : run.ends) end->lane = lane;
            lane += room / static_cast<double>(runs.size() - 1);
        }
    }
}

// Chooses channels one route at a time. Routes planned earlier are obstacles to later ones, so the
// order of the calls matters. It keeps pointers to the routes, which must not move while it is in
// use. The wanted spans are its own copy, since planning changes them.
class ChannelPlanner {
public:
    ChannelPlanner(const Layout& layout, std::vector<Span> wanted)
        : layout_(layout), wanted_(std::move(wanted)) {}

    void Plan(Route& route) {
        // The order settles ties, since a later choice has to be clearly cheaper to win: first
        // straight down on the target, then straight from the source, then the grid.
        std::vector<double> choices{route.to.x, route.from.x};
        const int steps = static_cast<int>((layout_.plot.right - layout_.plot.left) / kChannelStep);
        // Leaves out four steps at either side, so grid channels keep at least 6 away from the
        // edges of the plot.
        for (int step = 4; step < steps - 3; ++step) {
            choices.push_back(layout_.plot.left + step * kChannelStep);
        }
        const std::vector<Obstacle> obstacles = ObstaclesOf(route);
        double least = std::numeric_limits<double>::max();
        for (const double x : choices) {
            // The length of the horizontal way. Between ends at 100 and 160 any channel costs 60,
            // while one at 170 costs 80: 70 for the way and 10 for the additional bends.
            double cost = std::abs(x - route.from.x) + std::abs(x - route.to.x);
            if (x != route.from.x && x != route.to.x) cost += kCostOfBends;
            for (const auto& [span, penalty] : obstacles) {
                if (x > span.left && x < span.right) cost += penalty;
            }
            // Rounding must not decide between ways of equal length.
            if (cost < least - 0.01) {
                least = cost;
                route.channel = x;
            }
        }
        planned_.push_back(&route);
        PushTextsAside(route);
    }

private:
    struct Obstacle {
        Span span;
        double cost;
    };

    static Span Around(double x, double distance) { return {x - distance, x + distance}; }

    std::vector<Obstacle> ObstaclesOf(const Route& route) const {
        const auto [top, bottom] = std::minmax(route.from.line, route.to.line);
        std::vector<Obstacle> obstacles;
        // Only the lines strictly between the ends count. On the lines of the ends themselves the
        // route stops at its symbol and does not pass through.
        for (int number = top + 1; number < bottom; ++number) {
            const Line& line = layout_.document.lines[number - 1];
            if (line.symbols.empty()) continue;
            obstacles.push_back({wanted_[number - 1], kCostOfText});
            obstacles.push_back({layout_.SpanOf(line), kCostOfBar});
            for (const Symbol& symbol : line.symbols) {
                obstacles.push_back(
                    {Around(layout_.PlaceOf(symbol), 0.9 * layout_.font_size), kCostOfSymbol});
            }
        }
        if (const std::optional<Date> today = layout_.document.current_date) {
            obstacles.push_back(
                {Around(layout_.EndOfDay(*today), kChannelDistance / 2), kCostOfBar});
        }
        // Where pages end, channels carry their marks side by side.
        const double distance = layout_.strip > 0 ? 2 * kPageMarkRadius : kChannelDistance;
        for (const Route* other : planned_) {
            const auto [other_top, other_bottom] = std::minmax(other->from.line, other->to.line);
            if (other_top < bottom && top < other_bottom) {
                obstacles.push_back({Around(other->channel, distance), kCostOfOtherChannel});
            }
        }
        return obstacles;
    }

    // The place that a text has given up is free for further channels, which so gather in bundles.
    void PushTextsAside(const Route& route) {
        const auto [top, bottom] = std::minmax(route.from.line, route.to.line);
        for (int line = top + 1; line < bottom; ++line) {
            Span& text = wanted_[line - 1];
            if (text.left < route.channel && route.channel < text.right) text = {};
        }
    }

    const Layout& layout_;
    std::vector<Span> wanted_;
    std::vector<const Route*> planned_;
};

void PlanChannels(const Layout& layout, const std::vector<Span>& wanted,
                  std::vector<Route>& routes) {
    std::vector<Route*> far;
    for (Route& route : routes) {
        // For a near route this is final: its one horizontal run leads straight to the target's x.
        route.channel = route.to.x;
        if (IsFar(layout, route)) far.push_back(&route);
    }
    // The short ones get the direct ways, and the long ones go around them.
    std::ranges::stable_sort(
        far, {}, [](const Route* route) { return std::abs(route->to.line - route->from.line); });
    // A new planner for each round, so the second round of PlanRoutes starts with the full wanted
    // spans and without the channels of the first.
    ChannelPlanner planner(layout, wanted);
    for (Route* route : far) planner.Plan(*route);
}

// The way from the edge of a symbol to the channel. `side` is 1 below the symbol and -1 above.
std::vector<Point> Lead(const Layout& layout, const Route& route, const Route::End& end, int side) {
    const Box box = layout.BoxOf(end.line);
    const double middle = box.Center().y;
    const Shape shape = ShapeOf(layout, *end.symbol);
    double reach = ReachOf(shape, layout.font_size);
    // The sides of a diamond slope, so away from its middle the edge is nearer to the line: with a
    // reach of 5, an end shifted by 2 starts at 3.
    if (shape == Shape::Diamond) reach -= std::abs(end.x - layout.PlaceOf(*end.symbol));
    const double edge = middle + side * reach;
    // An empty line next to it widens the gap.
    const int next = end.line + side;
    const bool wide = layout.document.lines[next - 1].symbols.empty() &&
                      layout.PageOf(next) == layout.PageOf(end.line);
    const double space =
        wide ? 0.8 * layout.line_height : layout.SpaceBelow(std::min(end.line, next));
    // Half the line's box and half the space after it lead to the middle of the gap, and the lane
    // shifts the run from there. A box of 10 and a space of 4 give 7 from the middle of the line.
    const double gap = middle + side * (box.Height() + space) / 2 + end.lane;
    // The points go from the symbol outwards, which matters to AddRoute when it joins two of these
    // ways.
    return {{end.x, edge}, {end.x, gap}, {route.channel, gap}};
}

void AddPageMark(Drawing& drawing, Point center, int page, Color color) {
    constexpr double kRoom = 0.8 * kPageMarkRadius;
    const auto [x, y] = center;
    drawing.AddCircle(center, kPageMarkRadius, color);
    AddText(drawing, 'p' + std::to_string(page), {5.5, true, kWhite},
            {x - kRoom, y - kRoom, x + kRoom, y + kRoom}, Align::Center);
}

}  // namespace

std::vector<std::vector<double>> ChannelsAcross(const std::vector<Route>& routes, int first,
                                                int last) {
    std::vector<std::vector<double>> channels(last - first + 1);
    for (const Route& route : routes) {
        const auto [top, bottom] = std::minmax(route.from.line, route.to.line);
        for (int line = std::max(top + 1, first); line < bottom && line <= last; ++line) {
            channels[line - first].push_back(route.channel);
        }
    }
    return channels;
}

std::vector<Route> PlanRoutes(const Layout& layout, const std::vector<Span>& wanted) {
    std::vector<Route> routes = Collect(layout);
    // The channels decide the order of the ends, and the ends, once moved, the exact channels.
    PlanChannels(layout, wanted, routes);
    SpreadEnds(layout, routes);
    for (Route& route : routes) {
        // A jog that is hardly wider than the pen would look like a flaw.
        const bool direct = std::abs(route.channel - route.to.x) < 0.7 * layout.font_size;
        // The ends are almost above each other, so both move to the middle. With a font size of
        // 10, ends at 100 and 102 both become 101, and the route can run straight.
        if (direct && std::abs(route.to.x - route.from.x) < 0.35 * layout.font_size) {
            route.to.x = route.from.x = (route.to.x + route.from.x) / 2;
        }
    }
    // The ends have moved, and a near route takes its channel from its target, so the channels are
    // worked out anew. Lanes come last, as they depend on the final ends and channels.
    PlanChannels(layout, wanted, routes);
    AssignLanes(layout, routes);
    return routes;
}

void AddRoute(Drawing& drawing, const Layout& layout, const Route& route, int page) {
    const int from_page = layout.PageOf(route.from.line);
    const int to_page = layout.PageOf(route.to.line);
    if (page < std::min(from_page, to_page) || page > std::max(from_page, to_page)) return;

    const int direction = route.to.line > route.from.line ? 1 : -1;
    const Box body = layout.BodyOf(page);
    // The point where a route crosses the top (-1) or bottom (1) of a page, in the middle of the
    // strip there. In a body 400 high with a strip of 10 it is 195 from the centre, so 5 inside
    // the edge.
    const auto in_strip = [&](int side) {
        const double y = body.Center().y + side * (body.Height() - layout.strip) / 2;
        return std::vector<Point>{{route.channel, y}};
    };
    // A route that comes from another page enters at the edge it comes from: at the top when it
    // runs down.
    std::vector<Point> way =
        page == from_page ? Lead(layout, route, route.from, direction) : in_strip(-direction);
    const std::vector<Point> arrival =
        page == to_page ? Lead(layout, route, route.to, -direction) : in_strip(direction);
    // The arrival was built from the target outwards, so it is added in reverse.
    way.insert(way.end(), arrival.rbegin(), arrival.rend());

    // A connector between two paths is bolder than one along a path, and starts at a dot.
    const double size = layout.font_size;
    // Both are copies, because the last point is moved below and the way is then given away.
    const Point start = way.front();
    const Point tip = way.back();
    // The head shrinks when the last stretch is short, so that it does not reach far past the
    // bend: with a size of 10 and a stretch of 3 it is 4.5 long instead of 5.
    const double arrow =
        std::min(0.5 * size, std::abs(tip.y - way[way.size() - 2].y) + 0.15 * size);
    // The line ends halfway inside the head, so that its blunt end does not show around the tip.
    if (page == to_page) way.back().y -= direction * arrow / 2;
    drawing.AddLine(std::move(way), {route.color, (route.joins_paths ? 0.15 : 0.1) * size});

    // A mark names the page at the other side of the edge's route: where it came from on entering,
    // where it ends on leaving. A page in between gets both marks and no arrow head.
    if (page != from_page) {
        AddPageMark(drawing, start, from_page, route.color);
    } else if (route.joins_paths) {
        drawing.AddCircle(start, 0.22 * size, route.color);
    }
    if (page != to_page) return AddPageMark(drawing, tip, to_page, route.color);
    const double base = tip.y - direction * arrow;
    drawing.AddPolygon({tip, {tip.x - 0.27 * size, base}, {tip.x + 0.27 * size, base}},
                       route.color);
}

}  // namespace keldrin::standin::milestones
