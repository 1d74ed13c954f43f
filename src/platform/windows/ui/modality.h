// While it lives, the windows that this thread already shows take no input: the host's, and the
// forms beneath a new one.
#pragma once

#include <windows.h>

#include <vector>

namespace keldrin::ui {

class Modality {
public:
    Modality();
    ~Modality();
    Modality(const Modality&) = delete;
    Modality& operator=(const Modality&) = delete;

private:
    std::vector<HWND> disabled_;
};

// The window that a new form or dialog belongs above; null when the thread shows none.
HWND FrontWindow();

}  // namespace keldrin::ui
