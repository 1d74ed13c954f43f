// The About box: version, the maker's links, credits and System Information.
#pragma once

#include "common/feedback.h"
#include "common/product.h"
#include "platform/controls.h"
#include "platform/platform.h"

namespace keldrin {

// The layout stands here; the constructor adds the handlers and the notice. Each control is given
// its container, name and bounds, which are left, top, width and height in twips. The window is
// 5520 wide with margins of 120, so the banner ends at 120 + 5280 = 5400 and the buttons at 4020 +
// 1380 = 5400.
class frmAbout : public Form {
public:
    frmAbout(const Platform& platform, Feedback& feedback);

private:
    static constexpr std::string_view kTimes = "Times New Roman";

    // clang-format off
    Picture Image1{*this, "Image1", {120, 120, 960, 960}, "Logo"};
    Label lblAboutHeader{*this, "lblAboutHeader", {1200, 120, 3375, 615},
        "Keldrin", {.font = {.face = kTimes, .points = 24, .bold = true}}};
    Picture Image{*this, "Image", {120, 1170, 5280, 1020}, "Banner"};
    Divider Line1{*this, "Line1", {120, 2280, 5280, 30}};
    Label lblVersion{*this, "lblVersion", {120, 2400, 2655, 255},
        product::kVersionText, {.font = {.face = kTimes, .points = 10}}};
    Label lblEmail{*this, "lblEmail", {120, 2760, 735, 240}, "Email:"};
    Label lblEmailLink{*this, "lblEmailLink", {960, 2760, 2295, 240},
        product::kMailAddress, {.link = true}};
    Label lblWeb{*this, "lblWeb", {120, 3000, 735, 255}, "Web:"};
    Label lblWebLink{*this, "lblWebLink", {960, 3000, 2295, 255},
        product::kWebAddress, {.link = true}};
    // Has no text here because its notice needs the clock, which only the constructor is given.
    Label lblCpy{*this, "lblCpy", {120, 3360, 3735, 255}};
    // Enter and Esc both reach this button, so either key closes the window.
    Button btnAboutOK{*this, "btnAboutOK", {4020, 2400, 1380, 360},
        "&OK", {.is_default = true, .is_cancel = true}};
    Button btnAboutSysInfo{*this, "btnAboutSysInfo", {4020, 2820, 1380, 360}, "&System Info."};
    Button btnMoreInfo{*this, "btnMoreInfo", {4020, 3240, 1380, 360}, "&Add. Credits"};
    // clang-format on
};

}  // namespace keldrin
