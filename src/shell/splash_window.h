// The splash window, whose first timer tick opens the main window.
#pragma once

#include "common/product.h"
#include "platform/controls.h"
#include "shell/shell_context.h"

namespace keldrin {

class frmSplash : public Form {
public:
    explicit frmSplash(const ShellContext& shell);

private:
    void SplashTimer_Timer();

    // clang-format off
    Frame Frame1{*this, "Frame1", {120, 120, 5520, 2640}};
    Picture Image1{Frame1, "Image1", {120, 120, 960, 960}, "Logo"};
    Label lblProductName{Frame1, "lblProductName", {1260, 120, 4140, 660},
        "Keldrin", {.font = {.points = 24, .bold = true}}};
    Label lblVersion{Frame1, "lblVersion", {1290, 810, 4110, 255}, product::kVersionText};
    Picture Image2{Frame1, "Image2", {120, 1200, 5280, 1020}, "Banner"};
    Label lblNotice{Frame1, "lblNotice", {120, 2325, 5280, 255}};
    // clang-format on

    const ShellContext& shell_;
    bool ticked_ = false;
};

}  // namespace keldrin
