// What each built-in image shows, as strokes and polygons on a small grid.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace keldrin::ui {

struct Drawing {
    struct Spot {
        double x;
        double y;
    };

    // A line of this thickness through the spots; with thickness 0, the polygon within them.
    struct Shape {
        COLORREF color;
        double thickness;
        std::vector<Spot> spots;
    };

    COLORREF background;
    std::vector<Shape> shapes;
    double width = 16;
    double height = 16;
};

std::optional<Drawing> FindDrawing(std::string_view name);

}  // namespace keldrin::ui
