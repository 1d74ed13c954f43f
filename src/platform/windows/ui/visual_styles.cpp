#include "platform/windows/ui/visual_styles.h"

#include <commctrl.h>

#include "platform/windows/module.h"

namespace keldrin::ui {
namespace {

constexpr WORD kManifestId = 2;

}  // namespace

VisualStyles::VisualStyles() {
    const ACTCTXW manifest{.cbSize = sizeof manifest,
                           .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                           .lpResourceName = MAKEINTRESOURCEW(kManifestId),
                           .hModule = ThisModule()};
    context_.reset(NullIfInvalid(CreateActCtxW(&manifest)));
    if (context_ && !ActivateActCtx(context_.get(), &activation_)) context_.reset();
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
}

VisualStyles::~VisualStyles() {
    if (context_) DeactivateActCtx(0, activation_);
}

}  // namespace keldrin::ui
