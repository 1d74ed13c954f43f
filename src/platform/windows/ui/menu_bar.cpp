#include "platform/windows/ui/menu_bar.h"

#include <string>

#include "platform/windows/ui/control_ids.h"
#include "platform/windows/ui/images.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {

MenuBar::MenuBar(const Form& form, Scale scale) {
    menu_ = Build(form, nullptr, scale);

    std::vector<ACCEL> keys;
    for (const Control* control : form.Controls()) {
        const auto* item = dynamic_cast<const MenuItem*>(control);
        if (!item || item->Shortcut() == 0) continue;
        keys.push_back({FCONTROL | FVIRTKEY, static_cast<WORD>(item->Shortcut()),
                        static_cast<WORD>(IdOf(*item))});
    }
    if (keys.empty()) return;
    shortcuts_.reset(Created(CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()))));
}

bool MenuBar::TranslateShortcut(HWND window, MSG& message) const {
    return shortcuts_ && TranslateAcceleratorW(window, shortcuts_.get(), &message);
}

ScopedMenu MenuBar::Build(const Form& form, const Control* parent, Scale scale) {
    ScopedMenu menu;
    for (const Control* control : form.Controls()) {
        const auto* item = dynamic_cast<const MenuItem*>(control);
        if (!item || item->Container() != parent || !item->Visible()) continue;
        if (!menu) menu.reset(Created(parent ? CreatePopupMenu() : CreateMenu()));
        Append(menu.get(), *item, scale);
    }
    return menu;
}

void MenuBar::Append(HMENU menu, const MenuItem& item, Scale scale) {
    if (item.Text() == "-") {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    std::wstring caption =
        Widen(item.Shortcut() ? item.Text() + "\tCtrl+" + item.Shortcut() : item.Text());
    ScopedMenu drop_down = Build(item.Owner(), &item, scale);
    icons_.push_back(RenderImage(item.Icon(), scale.SmallIcon(), scale.SmallIcon()));

    const MENUITEMINFOW entry{
        .cbSize = sizeof entry,
        .fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_BITMAP,
        .fState = static_cast<UINT>(item.Enabled() ? MFS_ENABLED : MFS_DISABLED),
        .wID = static_cast<UINT>(IdOf(item)),
        .hSubMenu = drop_down.get(),
        .dwTypeData = caption.data(),
        .hbmpItem = icons_.back().get()};
    // From here on the menu owns its drop-down.
    if (InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &entry)) {
        static_cast<void>(drop_down.release());
    }
}

}  // namespace keldrin::ui
