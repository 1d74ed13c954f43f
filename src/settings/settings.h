// The settings variables: the copy of a profile that a run reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keldrin {

// In place of a date field's name: the date is typed instead.
inline constexpr std::string_view kUserDefinedDate = "User Defined Date";
// The progress methods that are no Number field.
inline constexpr std::string_view kPercentComplete = "% Complete";
inline constexpr std::string_view kPhysicalPercentComplete = "Phy % Complete";
inline constexpr std::string_view kStatusDate = "Status Date";
// The event type by which events are named by their value in MSIDField.
inline constexpr std::string_view kSettingsDefault = "Settings Default";

// A field that is not used has an empty name.
struct Settings {
    std::string TemplateLocation;
    std::string TemplateName;  // without ".MTP"
    std::string SaveLocation;

    std::string EmptyField;  // the spare text field that receives the path tags
    std::string MSIDField;   // the field that identifies major events
    std::string EventType;

    std::string TargetField;
    std::string TargetDateText;  // when it is a date, it holds over TargetField
    std::string ContractField;
    std::int32_t ContractFieldID = 0;
    std::string ContractDateText;  // when it is a date, it holds over ContractField's value
    std::string ContractText;

    std::string CustCol1Name;
    std::string CustCol1Field;
    std::string CustCol2Name;
    std::string CustCol2Field;
    std::string DescPrependField;
    std::int32_t DescPrependFieldID = 0;
    std::string AppendField;
    std::int32_t AppendFieldID = 0;
    std::string AppendHeader;
    std::string ProgressType;
    bool PercCompText = false;  // show the progress value in each task's description

    bool OptMD = false;       // make the master description chart
    bool OptPD = false;       // make the itemized list charts
    bool OptTaskMS = false;   // always draw the event as a milestone
    bool OptMEFName = false;  // name the files by the event's value in MSIDField
};

}  // namespace keldrin
