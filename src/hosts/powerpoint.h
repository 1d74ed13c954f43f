// Typed views of PowerPoint, a presentation and a shape. All measures are points. Every function
// throws Error when the program refuses.
#pragma once

#include <string_view>
#include <utility>

#include "platform/late_bound.h"

namespace keldrin {

class Shape {
public:
    enum class RelativeTo { CurrentSize, OriginalSize };

    explicit Shape(LateBound object) : object_(std::move(object)) {}

    void SetTop(double top) const;
    void SetLeft(double left) const;
    void SetWidth(double width) const;
    void SetHeight(double height) const;
    // Until this is called, a change of one side changes the other in proportion.
    void UnlockAspectRatio() const;
    // First the width, then the height. The top-left corner stays where it is.
    void Scale(double width_factor, double height_factor, RelativeTo base) const;

private:
    LateBound object_;
};

class Presentation {
public:
    explicit Presentation(LateBound object) : object_(std::move(object)) {}

    // The slides' height divided by their width.
    double SlideRatio() const;
    void SetSlideSize(double width, double height) const;
    // Appends a blank slide and pastes the clipboard's picture on it.
    Shape PasteOnNewSlide() const;

private:
    LateBound object_;
};

class PowerPointApp {
public:
    static constexpr std::string_view kProgId = "PowerPoint.Application";

    explicit PowerPointApp(Automation& automation);

    void Activate() const;
    void Minimize() const;
    int MajorVersion() const;
    Presentation AddPresentation() const;

private:
    LateBound object_;
};

}  // namespace keldrin
