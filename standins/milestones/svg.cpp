#include "standins/milestones/svg.h"

#include <fmt/format.h>

#include <iterator>

namespace keldrin::standin::milestones {
namespace {

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void Append(std::string& svg, const Figure& figure) {
    const auto out = std::back_inserter(svg);
    svg += figure.fill ? R"(<polygon points=")" : R"(<polyline points=")";
    for (const auto& [x, y] : figure.points) fmt::format_to(out, "{:.2f},{:.2f} ", x, y);
    svg.back() = '"';
    if (figure.fill) fmt::format_to(out, R"( fill="{}")", HexText(*figure.fill));
    if (figure.pen) {
        fmt::format_to(out, R"( stroke="{}" stroke-width="{:.2f}")", HexText(figure.pen->color),
                       figure.pen->width);
    }
    svg += "/>\n";
}

void Append(std::string& svg, const Text& text) {
    fmt::format_to(std::back_inserter(svg),
                   R"(<text x="{:.2f}" y="{:.2f}" font-size="{:.2f}" fill="{}")", text.at.x,
                   text.at.y, text.font.size, HexText(text.font.color));
    if (text.font.bold) svg += R"( font-weight="bold")";
    if (text.align == Align::Center) svg += R"( text-anchor="middle")";
    if (text.align == Align::Right) svg += R"( text-anchor="end")";
    svg += '>' + Escaped(text.text) + "</text>\n";
}

}  // namespace

std::string Svg(const Drawing& drawing) {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}pt" height="{1}pt" )"
                    R"(viewBox="0 0 {0} {1}" fill="none" stroke-linejoin="round" )"
                    R"(font-family="Arial, 'Liberation Sans', Helvetica, sans-serif">)"
                    "\n",
                    kPageWidth, kPageHeight);
    for (const auto& item : drawing.items) {
        std::visit([&](const auto& shape) { Append(svg, shape); }, item);
    }
    return svg + "</svg>\n";
}

}  // namespace keldrin::standin::milestones
