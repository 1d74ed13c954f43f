// The clipboard, which one program at a time may have open.
#pragma once

#include <windows.h>

namespace keldrin {

// Keeps the clipboard open while it lives, and is false when another program has it.
class OpenedClipboard {
public:
    // Only with an owner can the clipboard be written.
    explicit OpenedClipboard(HWND owner = nullptr) : open_(OpenClipboard(owner)) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace keldrin
