#include "standins/milestones/text_fit.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace keldrin::standin::milestones {
namespace {

// In shares of the font's size.
constexpr double kLineSpacing = 1.15;
constexpr double kCapitalHeight = 0.716;

// The widths of the characters from the blank to the tilde, in thousandths of the font's size.
using Widths = std::array<int, 95>;
constexpr Widths kRegular{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr Widths kBold{
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// A character of several bytes has its width in the first.
int WidthOfByte(unsigned char byte, bool bold) {
    if (byte >= 0xE0) return 1000;
    if (byte >= 0xC0) return 780;
    if (byte < ' ' || byte > '~') return 0;
    return (bold ? kBold : kRegular).at(byte - ' ');
}

std::vector<std::string> WordsOf(std::string_view text) {
    std::string plain(text);
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte < ' '; }, ' ');
    std::vector<std::string> words = Split(plain, " ");
    std::erase(words, "");
    return words;
}

// A word that is wider than the room stands out of it.
TextBlock Wrap(const std::vector<std::string>& words, const Font& font, double room) {
    TextBlock block{.font = font};
    const double blank = TextWidth(" ", font);
    double line_width = 0;
    for (const std::string& word : words) {
        const double width = TextWidth(word, font);
        if (block.lines.empty() || line_width + blank + width > room) {
            block.lines.push_back(word);
            line_width = width;
        } else {
            block.lines.back() += ' ' + word;
            line_width += blank + width;
        }
        block.width = std::max(block.width, line_width);
    }
    return block;
}

// From the first baseline to the last.
double SpanOfBaselines(const TextBlock& block) {
    return (static_cast<double>(block.lines.size()) - 1) * kLineSpacing * block.font.size;
}

}  // namespace

double TextWidth(std::string_view text, const Font& font) {
    double thousandths = 0;
    for (const char byte : text) {
        thousandths += WidthOfByte(static_cast<unsigned char>(byte), font.bold);
    }
    return thousandths * font.size / 1000;
}

TextBlock FitText(std::string_view text, const Font& font, double width, double height) {
    constexpr double kShrinkage = 0.95;
    constexpr int kMostSteps = 100;
    const std::vector<std::string> words = WordsOf(text);
    TextBlock block = Wrap(words, font, width);
    for (int step = 0; step < kMostSteps; ++step) {
        if (block.width <= width && SpanOfBaselines(block) + block.font.size <= height) break;
        block.font.size *= kShrinkage;
        block = Wrap(words, block.font, width);
    }
    return block;
}

void AddText(Drawing& drawing, const TextBlock& block, const Box& box, Align align) {
    Point at = box.Center();
    if (align != Align::Center) at.x = align == Align::Left ? box.left : box.right;
    at.y += (kCapitalHeight * block.font.size - SpanOfBaselines(block)) / 2;
    for (const std::string& line : block.lines) {
        drawing.items.emplace_back(Text{line, at, align, block.font});
        at.y += kLineSpacing * block.font.size;
    }
}

void AddText(Drawing& drawing, std::string_view text, const Font& font, const Box& box,
             Align align) {
    AddText(drawing, FitText(text, font, box.Width(), box.Height()), box, align);
}

}  // namespace keldrin::standin::milestones
