#include "platform/windows/ui/drawings.h"

namespace keldrin::ui {
namespace {

using Shape = Drawing::Shape;

constexpr COLORREF kNavy = RGB(24, 48, 84);
constexpr COLORREF kBlue = RGB(43, 108, 186);
constexpr COLORREF kSky = RGB(134, 184, 236);
constexpr COLORREF kGreen = RGB(46, 139, 87);
constexpr COLORREF kAmber = RGB(255, 190, 60);
constexpr COLORREF kOrange = RGB(214, 106, 40);
constexpr COLORREF kRed = RGB(200, 56, 52);
constexpr COLORREF kSlate = RGB(92, 104, 120);
constexpr COLORREF kWhite = RGB(255, 255, 255);

Shape Box(COLORREF color, double left, double top, double right, double bottom) {
    return {color, 0, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

Shape Milestone(double x, double y, double reach) {
    return {kAmber, 0, {{x - reach, y}, {x, y - reach}, {x + reach, y}, {x, y + reach}}};
}

// Three paths that meet in an event.
Drawing Logo() {
    return {kNavy,
            {{kSky, 1.4, {{2.5, 3.5}, {5.5, 3.5}, {10, 8}}},
             {kSky, 1.4, {{2.5, 12.5}, {5.5, 12.5}, {10, 8}}},
             {kWhite, 1.4, {{2.5, 8}, {10, 8}}},
             Milestone(11.3, 8, 3.4)}};
}

// The linked bars of a schedule.
Drawing Banner() {
    return {kNavy,
            {{kSky, 0.25, {{15, 3}, {17, 3}, {17, 8}, {19, 8}}},
             {kSky, 0.25, {{24, 13}, {28, 13}}},
             {kSky, 0.25, {{33, 3}, {47, 3}, {47, 8}}},
             {kSky, 0.25, {{42, 13}, {47, 13}, {47, 8}}},
             {kWhite, 0.25, {{30, 8}, {52, 8}}},
             Box(kWhite, 3, 2, 15, 4),
             Box(kWhite, 19, 7, 30, 9),
             Box(kWhite, 33, 7, 45, 9),
             Box(kSky, 22, 2, 36, 4),
             Box(kBlue, 8, 12, 24, 14),
             Box(kBlue, 28, 12, 42, 14),
             Milestone(53, 8, 3.5)},
            60};
}

Drawing Disk(COLORREF label) {
    return {kBlue, {Box(kWhite, 4, 1, 12, 6), Box(kBlue, 9, 2, 11, 5), Box(label, 3, 9, 13, 15)}};
}

}  // namespace

std::optional<Drawing> FindDrawing(std::string_view name) {
    if (name == "Logo") return Logo();
    if (name == "Banner") return Banner();
    if (name == "Save") return Disk(kWhite);
    if (name == "SaveAs") return Disk(kAmber);
    if (name == "ListMgmt") {
        return Drawing{
            kBlue,
            {Box(kAmber, 2, 3, 4, 5), Box(kWhite, 6, 3, 14, 5), Box(kAmber, 2, 7, 4, 9),
             Box(kWhite, 6, 7, 14, 9), Box(kAmber, 2, 11, 4, 13), Box(kWhite, 6, 11, 14, 13)}};
    }
    if (name == "Export") {
        return Drawing{kOrange,
                       {Box(kWhite, 2, 2, 14, 11),
                        Box(kNavy, 4, 4, 9, 6),
                        Box(kNavy, 7, 7, 12, 9),
                        {kWhite, 1.2, {{5, 14}, {8, 11}, {11, 14}}}}};
    }
    if (name == "Get Update") {
        return Drawing{kGreen,
                       {Box(kWhite, 6, 2, 10, 7),
                        {kWhite, 0, {{3, 6}, {13, 6}, {8, 11.5}}},
                        Box(kWhite, 3, 12, 13, 14)}};
    }
    if (name == "About") return Drawing{kBlue, {Box(kWhite, 7, 3, 9, 5), Box(kWhite, 7, 7, 9, 13)}};
    if (name == "Delete") {
        return Drawing{kRed, {{kWhite, 2, {{4, 4}, {12, 12}}}, {kWhite, 2, {{12, 4}, {4, 12}}}}};
    }
    if (name == "Exit") {
        return Drawing{kSlate,
                       {{kWhite, 1, {{7.5, 2.5}, {2.5, 2.5}, {2.5, 13.5}, {7.5, 13.5}}},
                        Box(kWhite, 6, 7, 11, 9),
                        {kWhite, 0, {{10, 4}, {14.5, 8}, {10, 12}}}}};
    }
    return std::nullopt;
}

}  // namespace keldrin::ui
