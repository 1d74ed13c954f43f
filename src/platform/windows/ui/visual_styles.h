// While it lives, new windows use the common controls that this module's manifest asks for,
// whatever the host's own manifest says.
#pragma once

#include "platform/windows/scoped.h"

namespace keldrin::ui {

class VisualStyles {
public:
    VisualStyles();
    ~VisualStyles();
    VisualStyles(const VisualStyles&) = delete;
    VisualStyles& operator=(const VisualStyles&) = delete;

private:
    Scoped<HANDLE, ReleaseActCtx> context_;  // none in a module without manifest
    ULONG_PTR activation_ = 0;
};

}  // namespace keldrin::ui
