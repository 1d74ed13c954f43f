// The stand-in for Milestones Professional: starts documents from templates, lets a caller fill
// them, and saves each as JSON with an SVG picture of every page beside it. It has no window.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/files.h"
#include "platform/regional.h"
#include "platform/variant.h"
#include "standins/automation/traffic.h"
#include "standins/milestones/drawing.h"

namespace keldrin::standin {

// Puts the drawing of one page on the clipboard. Throws Error when it cannot.
using ClipboardWriter = std::function<void(const milestones::Drawing&)>;

// One installation of the program.
struct Milestones {
    Milestones(Files& disk, const Regional& formats, ClipboardWriter writer)
        : files(disk), regional(formats), write_clipboard(std::move(writer)) {}

    Files& files;
    const Regional& regional;
    ClipboardWriter write_clipboard;
    std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
};

// What a caller gets for "Milestones": an object with no document open. It is Loadable.
ObjectRef NewMilestonesApplication(std::shared_ptr<Milestones> program);

}  // namespace keldrin::standin
