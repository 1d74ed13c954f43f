/*
 * Drives PowerPoint through late-bound calls, from the application to a presentation to a pasted
 * shape. Each step returns an object that holds its own reference for the next one.
 * PasteOnNewSlide takes its picture from the clipboard, so the copy must come before it, and
 * sizing comes after.
 */
#include "hosts/powerpoint.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace keldrin {
namespace {

constexpr std::int32_t msoFalse = 0;
// Office's true is -1, with all bits set, not 1.
constexpr std::int32_t msoTrue = -1;
constexpr std::int32_t msoScaleFromTopLeft = 0;
constexpr std::int32_t ppLayoutBlank = 12;
constexpr std::int32_t ppWindowMinimized = 2;

}  // namespace

void Shape::SetTop(double top) const {
    object_.Put("Top", top);
}

void Shape::SetLeft(double left) const {
    object_.Put("Left", left);
}

void Shape::SetWidth(double width) const {
    object_.Put("Width", width);
}

void Shape::SetHeight(double height) const {
    object_.Put("Height", height);
}

// Call this before setting both sides on their own. On a locked 100 by 50 shape, width 200 makes
// the height 100, and height 50 then brings the width back to 100.
void Shape::UnlockAspectRatio() const {
    object_.Put("LockAspectRatio", msoFalse);
}

void Shape::Scale(double width_factor, double height_factor, RelativeTo base) const {
    // Both calls must use the same base, or the two factors would not be comparable.
    const std::int32_t of_original = base == RelativeTo::OriginalSize ? msoTrue : msoFalse;
    object_.Call("ScaleWidth", {width_factor, of_original, msoScaleFromTopLeft});
    object_.Call("ScaleHeight", {height_factor, of_original, msoScaleFromTopLeft});
}

// Height over width, so a slide of 960 by 540 points gives 0.5625; multiply a width by it to get
// the height.
double Presentation::SlideRatio() const {
    const LateBound setup = object_.Child("PageSetup", "PageSetup");
    const double height = setup.Call("SlideHeight").ToNumber();
    return height / setup.Call("SlideWidth").ToNumber();
}

void Presentation::SetSlideSize(double width, double height) const {
    const LateBound setup = object_.Child("PageSetup", "PageSetup");
    setup.Put("SlideHeight", height);
    setup.Put("SlideWidth", width);
}

Shape Presentation::PasteOnNewSlide() const {
    const LateBound slides = object_.Child("Slides", "Slides");
    // Slides count from 1, so with three slides the new one gets index 4 and goes to the end.
    const std::int16_t index = ToInt16(slides.Call("Count").ToInteger() + 1);
    slides.Call("Add", {index, ppLayoutBlank});
    const LateBound shapes = slides.Item("Slide", index).Child("Shapes", "Shapes");
    shapes.Call("Paste");
    // The blank layout brings no placeholders, so the pasted picture is the slide's first shape.
    return Shape(shapes.Item("Shape", 1));
}

PowerPointApp::PowerPointApp(Automation& automation)
    : object_(automation.Create(kProgId), "Application") {}

void PowerPointApp::Activate() const {
    object_.Call("Activate");
}

void PowerPointApp::Minimize() const {
    object_.Put("WindowState", ppWindowMinimized);
}

int PowerPointApp::MajorVersion() const {
    // The text has a decimal point, as in "16.0", whatever the regional settings are.
    const std::string version = object_.Call("Version").ToText();
    // Parsing stops at the decimal point, so "16.0" gives 16. A text that does not start with a
    // digit leaves the 0.
    int major = 0;
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major;
}

Presentation PowerPointApp::AddPresentation() const {
    const LateBound presentations = object_.Child("Presentations", "Presentations");
    // Add is called as a child because it returns the new presentation.
    return Presentation(presentations.Child("Presentation", "Add"));
}

}  // namespace keldrin
