// The two dialogs of the settings window: one saves the current profile under a name, the other
// makes a stored profile current.
#pragma once

#include <string_view>

#include "platform/controls.h"
#include "settings/settings_context.h"

namespace keldrin {

// What the user is told when a save fails.
inline constexpr std::string_view kSettingsNotSaved =
    "Settings Not Saved\r\nThe profile could not be written to the registry";

// Tells the user the rule when the name breaks it, and then answers false.
bool AcceptsProfileName(const SettingsContext& context, std::string_view name);

class frmSaveProfileAs : public Form {
public:
    explicit frmSaveProfileAs(const SettingsContext& context);

private:
    void bntOK_Click();

    SettingsContext context_;

    // clang-format off
    Label lblInfo{*this, "lblInfo", {120, 120, 5160, 255},
        "Please enter the name in which you want to give this profile"};
    TextBox txtValue{*this, "txtValue", {120, 450, 5160, 315}};
    Button bntOK{*this, "bntOK", {2730, 930, 1215, 375}, "OK", {.is_default = true}};
    Button bntCancel{*this, "bntCancel", {4065, 930, 1215, 375}, "Cancel", {.is_cancel = true}};
    // clang-format on
};

class frmChooseProfile : public Form {
public:
    explicit frmChooseProfile(const SettingsContext& context);

private:
    void bntOK_Click();
    // Offers to save what has changed, and answers whether the switch may go on.
    bool MayLeave(ProfileData& profile) const;

    SettingsContext context_;

    // A name that is not stored yet gives a new profile, with every default.
    ComboBox cbProfile{*this, "cbProfile", {120, 150, 4335, 315}, "", {.editable = true}};
    Button bntOK{*this, "bntOK", {1905, 630, 1215, 375}, "OK", {.is_default = true}};
    Button bntCancel{*this, "bntCancel", {3240, 630, 1215, 375}, "Cancel", {.is_cancel = true}};
};

}  // namespace keldrin
