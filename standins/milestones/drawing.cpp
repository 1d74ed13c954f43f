/*
 * Reduces each shape to plain points and appends it to `items`, so that an output has to know only
 * polygons, lines and texts. Boxes and circles end in AddPolygon, dashes in AddLine. The order of
 * the calls is the order of painting, so what must stay visible is added last.
 */
#include "standins/milestones/drawing.h"

#include <cmath>
#include <numbers>

namespace keldrin::standin::milestones {

Color Tint(Color color, double strength) {
    Color tint;
    for (const unsigned shift : {16U, 8U, 0U}) {
        // Each channel is mixed by itself: 0x5F, which is 95, at a strength of 0.7 becomes 255 -
        // 0.7 * 160 = 143. The strength must lie between 0 and 1, or a channel could leave its
        // byte and spill into its neighbours.
        const double channel = std::lerp(255.0, (color.rgb >> shift) & 0xFFU, strength);
        tint.rgb |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return tint;
}

std::string HexText(Color color) {
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += "0123456789abcdef"[(color.rgb >> shift) & 0xFU];
    }
    return text;
}

void Drawing::AddPolygon(std::vector<Point> points, Color fill, std::optional<Pen> pen) {
    items.emplace_back(Figure{std::move(points), fill, pen});
}

void Drawing::AddBox(const Box& box, Color fill, std::optional<Pen> pen) {
    const auto [left, top, right, bottom] = box;
    AddPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, pen);
}

void Drawing::AddCircle(Point center, double radius, Color fill, std::optional<Pen> pen) {
    constexpr int kCorners = 24;
    std::vector<Point> points;
    for (int corner = 0; corner < kCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        points.push_back(
            {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    AddPolygon(std::move(points), fill, pen);
}

void Drawing::AddLine(std::vector<Point> points, Pen pen) {
    items.emplace_back(Figure{std::move(points), std::nullopt, pen});
}

void Drawing::AddDashes(Point from, Point to, Pen pen, double dash) {
    // Finer dashes would only blur into a line, and on a crowded page number millions.
    constexpr double kFinestDash = 0.75;
    if (dash < kFinestDash) return AddLine({from, to}, pen);

    // An odd number of steps begins and ends with a dash.
    const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / dash) | 1;
    // Dashes stretch or shrink to end exactly at `to`. A length of 12 with a dash of 3 gives 4 | 1
    // = 5 steps of 2.4 each; a length of 0 gives one step.
    const auto at = [&](double step) {
        return Point{std::lerp(from.x, to.x, step / steps), std::lerp(from.y, to.y, step / steps)};
    };
    for (int step = 0; step < steps; step += 2) AddLine({at(step), at(step + 1)}, pen);
}

}  // namespace keldrin::standin::milestones
