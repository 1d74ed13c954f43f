/*
 * Draws symbols and bars in proportion to one text size, so that they look alike wherever they
 * appear. A bar is built in layers that rely on the order of painting: a pale box, the finished
 * part in full colour over it, then the dot of a marked bar. A dashed bar has none of these and
 * ignores `done`.
 */
#include "standins/milestones/glyphs.h"

#include <algorithm>

namespace keldrin::standin::milestones {

bool HasMark(Shape shape) {
    return shape == Shape::Diamond || shape == Shape::Ring || shape == Shape::Triangle;
}

double ReachOf(Shape shape, double size) {
    return size * (HasMark(shape) ? 0.56 : 0.4);
}

void AddMark(Drawing& drawing, const SymbolStyle& style, Point center, double size) {
    const double reach = ReachOf(style.shape, size);
    const auto [x, y] = center;
    if (style.shape == Shape::Diamond) {
        drawing.AddPolygon({{x, y - reach}, {x + reach, y}, {x, y + reach}, {x - reach, y}},
                           style.color);
    } else if (style.shape == Shape::Ring) {
        drawing.AddCircle(center, reach, kWhite, Pen{style.color, 0.16 * size});
        drawing.AddCircle(center, 0.35 * reach, style.color);
    } else if (style.shape == Shape::Triangle) {
        drawing.AddPolygon({{x, y - reach}, {x + reach, y + reach}, {x - reach, y + reach}},
                           style.color);
    }
}

void AddBar(Drawing& drawing, const BarStyle& style, Point from, double to, double done,
            double size) {
    if (style.stroke == Stroke::Dashes) {
        return drawing.AddDashes(from, {to, from.y}, {style.color, 0.14 * size}, 0.3 * size);
    }
    // A bar takes the reach of a shape without a mark as half its height: at size 10 it is 8 high,
    // and a diamond on it is 11.2.
    const double reach = ReachOf(Shape::Start, size);
    const Box bar{std::min(from.x, to), from.y - reach, std::max(from.x, to), from.y + reach};
    drawing.AddBox(bar, Tint(style.color, 0.45), Pen{style.color, 0.09 * size});
    if (done > bar.left) {
        drawing.AddBox({bar.left, bar.top, std::min(done, bar.right), bar.bottom}, style.color);
    }
    if (style.stroke == Stroke::MarkedBar) {
        // The dot stands one reach inside the right end, but never left of the middle. At size 10,
        // a bar from 100 to 104 has it at max(104 - 4, 102) = 102.
        const double x = std::max(bar.right - reach, bar.Center().x);
        drawing.AddCircle({x, from.y}, 0.45 * reach, kInk);
    }
}

void AddStatusLine(Drawing& drawing, Point top, Point bottom) {
    drawing.AddDashes(top, bottom, {kMutedInk, 0.8}, 2.5);
}

}  // namespace keldrin::standin::milestones
