// The stand-in for PowerPoint: new presentations, blank slides, pictures pasted from the clipboard
// and placed, and saving as a .pptx file. It has no window.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/variant.h"
#include "standins/automation/traffic.h"
#include "standins/powerpoint/deck.h"

namespace keldrin::standin {

// Answers the bytes of the enhanced metafile on the clipboard, if there is one.
using ClipboardReader = std::function<std::optional<std::string>()>;

// One running PowerPoint. Its presentations stay open when callers release their objects.
struct PowerPoint {
    PowerPoint(Files& disk, ClipboardReader reader)
        : files(disk), read_clipboard(std::move(reader)) {}

    Files& files;
    ClipboardReader read_clipboard;
    std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
    std::string version = "16.0";
    std::deque<Deck> presentations;  // the last is the active one
};

// What a caller gets for "PowerPoint.Application".
ObjectRef NewPowerPointApplication(std::shared_ptr<PowerPoint> program);

}  // namespace keldrin::standin
