// A painted page as a list of figures and texts, simple enough for any output to play back. All
// measures are points from the top left corner of the page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace keldrin::standin::milestones {

// Letter paper, landscape.
inline constexpr double kPageWidth = 792;
inline constexpr double kPageHeight = 612;

struct Color {
    std::uint32_t rgb = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kInk{0x1F2933};
inline constexpr Color kMutedInk{0x5F6B7A};
inline constexpr Color kRule{0xD5DAE1};
inline constexpr Color kHeading{0x24364B};

// The colour thinned with white: a `strength` of 1 leaves it as it is.
Color Tint(Color color, double strength);
// "#24364b".
std::string HexText(Color color);

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Pen {
    Color color;
    double width = 0;
};

// A polygon when it has a fill, else an open line.
struct Figure {
    std::vector<Point> points;
    std::optional<Color> fill;
    std::optional<Pen> pen;
};

enum class Align { Left, Center, Right };

// Arial.
struct Font {
    double size = 0;
    bool bold = false;
    Color color = kInk;
};

// One line of text. `at` is on its baseline.
struct Text {
    std::string text;
    Point at;
    Align align = Align::Left;
    Font font;
};

struct Drawing {
    void AddPolygon(std::vector<Point> points, Color fill, std::optional<Pen> pen = {});
    void AddBox(const Box& box, Color fill, std::optional<Pen> pen = {});
    void AddCircle(Point center, double radius, Color fill, std::optional<Pen> pen = {});
    void AddLine(std::vector<Point> points, Pen pen);
    // `dash` is the length of a dash, and of a gap.
    void AddDashes(Point from, Point to, Pen pen, double dash);

    std::vector<std::variant<Figure, Text>> items;  // the later cover the earlier
};

}  // namespace keldrin::standin::milestones
