// The settings window, which edits, saves, switches and deletes the current profile.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/controls.h"
#include "settings/settings_context.h"
#include "settings/validation.h"

namespace keldrin {

// The controls are members, built in the order of declaration, so a menu, frame or other parent
// must stand above whatever is placed in it. Control names and positions are set here, while
// behaviour is attached in the constructor. What the user types reaches the profile only through
// btnSaveSettings_Click, but the four option pairs write to the settings variables at once.
class frmSettings : public Form {
public:
    // Keeps the references in the context, so the objects behind them must outlive the window.
    explicit frmSettings(const SettingsContext& context);

private:
    // A pair of option buttons in a frame of its own.
    struct YesNo {
        // The top is a position on the form, while the two buttons are placed inside the frame.
        // Only the width of the second button varies between the pairs.
        YesNo(Form& form, std::string_view frame_name, int top, std::string_view yes_name,
              std::string_view no_name, int no_width);

        // Turns on the button that matches the value. The other one is not cleared here; the two
        // exclude each other because they share a frame.
        void Select(bool value) { (value ? yes : no).Select(); }
        void OnChoice(const std::function<void(bool)>& handler);
        // As a profile stores it.
        std::int16_t Value() const { return yes.Selected() ? -1 : 0; }

        // Must be declared before the buttons, which are built with it as their parent. Separate
        // frames also keep a choice in one pair from undoing the choice in another.
        Frame frame;
        OptionButton yes;
        OptionButton no;
    };

    void ConnectCommands();
    void ConnectInputs();
    // Ties a field list to the box for a typed date. Both are captured by reference, so they must
    // be members of this window, not locals.
    void ConnectDate(ComboBox& field, TextBox& date);
    void cbProgressType_Click();
    void cbEmptyField_Click();
    void cbMSIDField_Click();
    // Compares the two lists after a click and clears the one just changed when they name the same
    // field. It works in both directions, through the two click handlers above.
    void RefuseSameField(ComboBox& chosen, const ComboBox& other, std::string_view message);
    void ShowCustomCols(bool show);

    // May be called repeatedly. Callers that switch or delete a profile run GetValues first, so
    // that the variables belong to the profile on display.
    void Form_Load();
    void Form_Activate();
    void FillTexts(const Settings& variables, const ProfileData& profile);
    void FillFields(const Settings& variables);
    // Shows the box when the text is a date or the list asks for a typed one, so the list must be
    // filled beforehand.
    void FillDate(TextBox& date, const ComboBox& field, std::string_view text) const;
    void FillOptions(const Settings& variables);

    // `values` with the window's inputs in place of the settings.
    ProfileValues Entered(ProfileValues values) const;
    void btnSaveSettings_Click();
    void Tell(const Refusal& refusal);
    void btnTemplateLocBrowse_Click();
    void btnSaveLocBrowse_Click();
    void Browse(TextBox& folder, std::string_view prompt) const;
    void mnuSaveProfile_Click();
    void mnuDelete_Click();
    // On false the caller must stop before it touches the profile in the registry.
    bool DeleteProfileListFile(std::string_view profile_name) const;

    // The labels of the left column end where the inputs begin.
    static constexpr Rect LabelAt(int top) { return {120, top, 3240, 255}; }
    // The left edge follows from LabelAt: 120 + 3240 = 3360. The YesNo frames repeat that 3360, so
    // moving the column means changing all three.
    static constexpr Rect InputAt(int top) { return {3360, top, 3300, 315}; }

    // Marks an input by colour and checks nothing. The rule itself is in ValidateSettings, so a
    // new required input needs a change there too.
    static constexpr Style kRequired{.yellow = true};
    // Starts hidden; FillDate and the click handler of the field list decide when it appears.
    static constexpr Style kDateBox{.hidden = true,
                                    .tool_tip = "Leave blank to be asked during processing"};

    // Declared above the controls, and so still alive while they are destroyed.
    SettingsContext context_;
    // True while Form_Load fills the controls. RefuseSameField then does nothing.
    bool FormLoading = false;

    // clang-format off
    MenuItem mnuProfile{*this, "mnuProfile", "Profile"};
    MenuItem mnuSaveSettings{mnuProfile, "mnuSaveSettings", "Save Settings", 'S', "Save"};
    MenuItem mnuSaveProfile{mnuProfile, "mnuSaveProfile", "Save Profile As", 'A', "SaveAs"};
    MenuItem mnuSep1{mnuProfile, "mnuSep1", "-"};
    MenuItem mnuDelete{mnuProfile, "mnuDelete", "Delete", 'D', "Delete"};
    MenuItem mnuSep2{mnuProfile, "mnuSep2", "-"};
    MenuItem mnuExit{mnuProfile, "mnuExit", "Exit", 'E', "Exit"};

    Label lblProfile{*this, "lblProfile", {165, 180, 1155, 240}, "Settings Profile:"};
    // More than a display: Form_Activate compares its text with the current profile's name to
    // notice a switch, so it must hold the exact name.
    TextBox txtProfile{*this, "txtProfile", {1320, 135, 4335, 285}, "",
        {.yellow = true, .read_only = true}};
    Button cmdChangeProfile{*this, "cmdChangeProfile", {5745, 120, 885, 285}, "Select"};

    Label lblTemplateLocation{*this, "lblTemplateLocation", {165, 585, 6500, 240},
        "Milestone Template Location:"};
    TextBox fldTemplateLocation{*this, "fldTemplateLocation", {165, 825, 6500, 285}, "", kRequired};
    Button btnTemplateLocBrowse{*this, "btnTemplateLocBrowse", {6825, 825, 885, 285}, "Br&owse"};
    Label lblSaveLoc{*this, "lblSaveLoc", {165, 1290, 6500, 240}, "Result Save Location:"};
    TextBox fldSaveLoc{*this, "fldSaveLoc", {165, 1530, 6500, 285}, "", kRequired};
    Button btnSaveLocBrowse{*this, "btnSaveLocBrowse", {6825, 1530, 885, 285}, "Br&owse"};

    Label lblDefaultPaths{*this, "lblDefaultPaths", LabelAt(2090),
        "Select your default number of paths to run"};
    ComboBox cbDefaultPaths{*this, "cbDefaultPaths", {3360, 2040, 495, 315}};
    Label lblLinesPerPage{*this, "lblLinesPerPage", LabelAt(2450),
        "Default lines per page in Milestones Pro"};
    // Three characters allow at most 999, well below the limit of 32767 that ValidateSettings
    // applies to the number.
    TextBox txtLinesPerPage{*this, "txtLinesPerPage", {3360, 2400, 615, 285}, "",
        {.max_length = 3}};

    Label lblEmptyField{*this, "lblEmptyField", LabelAt(2925),
        "Select a Text field NOT used in your Project"};
    ComboBox cbEmptyField{*this, "cbEmptyField", InputAt(2880), "", kRequired};
    Label lblMSIDField{*this, "lblMSIDField", LabelAt(3255),
        "Select the field Identifying the Major Events"};
    ComboBox cbMSIDField{*this, "cbMSIDField", InputAt(3210), "", kRequired};
    Label lblTargetField{*this, "lblTargetField", LabelAt(3615),
        "Select the Target Date field for the Event"};
    ComboBox cbTargetField{*this, "cbTargetField", InputAt(3570), "", kRequired};
    // Stands to the right of its list, which ends at 3360 + 3300 = 6660.
    TextBox txtTargetDate{*this, "txtTargetDate", {6840, 3570, 1005, 315}, "", kDateBox};
    Label lblContractField{*this, "lblContractField", LabelAt(4005),
        "Select the Contract Date field for the Event"};
    ComboBox cbContractField{*this, "cbContractField", InputAt(3960)};
    TextBox txtContractDate{*this, "txtContractDate", {6840, 3960, 1005, 315}, "", kDateBox};
    Label lblContractText{*this, "lblContractText", {480, 4365, 3120, 255},
        "Enter the Contract Date display text"};
    TextBox txtContractText{*this, "txtContractText", {3600, 4320, 3010, 315}};

    Label lblDescPrependField{*this, "lblDescPrependField", LabelAt(4755),
        "Prepend Activity Description with value from"};
    ComboBox cbDescPrependField{*this, "cbDescPrependField", InputAt(4710)};
    Label lblAppendField{*this, "lblAppendField", LabelAt(5145), "Append Activity with Value From"};
    ComboBox cbAppendField{*this, "cbAppendField", InputAt(5100)};
    Label lblAppendHeader{*this, "lblAppendHeader", LabelAt(5535), "Title of Appended Value"};
    TextBox txtAppendHeader{*this, "txtAppendHeader", InputAt(5490)};
    Label lblProgressType{*this, "lblProgressType", LabelAt(5925),
        "Select the progress method to use"};
    ComboBox cbProgressType{*this, "cbProgressType", InputAt(5880), "", kRequired};
    // Shown only for a progress method that has a value to print, so not for the status date.
    CheckBox ckPercCompText{*this, "ckPercCompText", {6840, 5760, 1095, 495}, "Include in Text"};

    Label lblMEFName{*this, "lblMEFName", LabelAt(6405), "Use Major Event Field Value as Filename"};
    // The button with index 0 is Yes and the one with index 1 is No, in all four pairs.
    YesNo optMEFName{*this, "Frame1", 6360, "optMEFName(0)", "optMEFName(1)", 735};
    Label lblTaskMS{*this, "lblTaskMS", LabelAt(6795), "Always Show Event as Milestone"};
    YesNo optTaskMS{*this, "fraMSTaskOps", 6750, "optTaskMS(0)", "optTaskMS(1)", 735};
    Label lblMD{*this, "lblMD", LabelAt(7185), "Display Master Descriptions Page"};
    YesNo optMD{*this, "fraMDOptions", 7140, "optMD(0)", "optMD(1)", 615};
    Label lblPD{*this, "lblPD", LabelAt(7575), "Display Path Detail Pages"};
    YesNo optPD{*this, "fraPDOptions", 7530, "optPD(0)", "optPD(1)", 615};

    // Its top of 8040 is also where ShowCustomCols puts the buttons when the frame is hidden.
    Frame fraCustomCols{*this, "fraCustomCols", {360, 8040, 7455, 975},
        "Define Custom Display Columns"};
    // Positions from here to the end of the frame count from its corner, not from the form's: the
    // lists end at 600 + 315 = 915, within its height of 975.
    Label lblCustColName{fraCustomCols, "lblCustColName", {120, 290, 600, 255}, "Name:"};
    TextBox fldCustCol1Name{fraCustomCols, "fldCustCol1Name", {720, 240, 2000, 285}};
    Label lblCustColField{fraCustomCols, "lblCustColField", {120, 650, 600, 255}, "Field:"};
    ComboBox cbCustCol1Field{fraCustomCols, "cbCustCol1Field", {720, 600, 3300, 315}};
    TextBox fldCustCol2Name{fraCustomCols, "fldCustCol2Name", {4080, 240, 2000, 285}};
    ComboBox cbCustCol2Field{fraCustomCols, "cbCustCol2Field", {4080, 600, 3300, 315}};

    // The top of 9360 is repeated in ShowCustomCols for the layout with custom columns; change
    // both together.
    Button btnSaveSettings{*this, "btnSaveSettings", {2760, 9360, 2040, 375},
        "&Save Settings", {.is_default = true}};
    Button btnClose{*this, "btnClose", {6240, 9360, 825, 375}, "&Close", {.is_cancel = true}};
    // clang-format on
};

}  // namespace keldrin
