#include "settings/profile_data.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "platform/error.h"
#include "settings/registry_values.h"
#include "settings/settings.h"

namespace keldrin {
namespace {

constexpr std::string_view kDefaultProfileValue = "DefaultProfile";
constexpr std::string_view kLookInValue = "fldLookIn";
constexpr std::string_view kSubDirValue = "chkSubDir";

// The kinds of stored property.
struct Text {
    std::string ProfileValues::*member;
    std::string_view fallback;
};

struct Folder {
    std::string ProfileValues::*member;
    std::string (*fallback)(const Files&);
};

struct Option {
    std::int16_t ProfileValues::*member;
};

// Microsoft Project's constant for the field that an earlier property names.
struct FieldConstant {
    std::int32_t ProfileValues::*member;
    std::string ProfileValues::*field;
};

struct Property {
    std::string_view name;
    std::variant<Text, Folder, Option, FieldConstant> kind;
};

std::string BundledTemplates(const Files& files) {
    return files.ModuleFolder() + "\\templates";
}

std::string Documents(const Files& files) {
    return files.GetSpecialFolder(SpecialFolder::Documents);
}

using P = ProfileValues;

constexpr auto kSettingsGroup = std::to_array<Property>({
    {"fldTemplateLocation", Folder{&P::fldTemplateLocation, BundledTemplates}},
    {"fldSaveLoc", Folder{&P::fldSaveLoc, Documents}},
    {"txtContractDate", Text{&P::txtContractDate}},
    {"txtContractText", Text{&P::txtContractText}},
    {"cbEmptyField", Text{&P::cbEmptyField}},
    {"cbMSIDField", Text{&P::cbMSIDField}},
    {"cbTargetField", Text{&P::cbTargetField}},
    {"txtTargetDate", Text{&P::txtTargetDate}},
    {"optMD", Option{&P::optMD}},
    {"optPD", Option{&P::optPD}},
    {"fldCustCol1Name", Text{&P::fldCustCol1Name}},
    {"cbCustCol1Field", Text{&P::cbCustCol1Field}},
    {"fldCustCol2Name", Text{&P::fldCustCol2Name}},
    {"cbCustCol2Field", Text{&P::cbCustCol2Field}},
    {"cbDescPrependField", Text{&P::cbDescPrependField}},
    {"cbAppendField", Text{&P::cbAppendField}},
    {"cbDefaultPaths", Text{&P::cbDefaultPaths, "5"}},
    {"txtLinesPerPage", Text{&P::txtLinesPerPage, "0"}},
    {"txtAppendHeader", Text{&P::txtAppendHeader}},
    {"optTaskMS", Option{&P::optTaskMS}},
    {"optMEFName", Option{&P::optMEFName}},
    {"cbAppendFieldID", FieldConstant{&P::cbAppendFieldID, &P::cbAppendField}},
    {"cbProgressType", Text{&P::cbProgressType}},
    {"ckPercCompText", Option{&P::ckPercCompText}},
    {"cbContractField", Text{&P::cbContractField}},
    {"cbContractFieldID", FieldConstant{&P::cbContractFieldID, &P::cbContractField}},
    {"cbDescPrependFieldID", FieldConstant{&P::cbDescPrependFieldID, &P::cbDescPrependField}},
});

// The settings are written in another order than they are read.
constexpr auto kSettingsSaveOrder = std::to_array<std::string_view>({
    "fldTemplateLocation",
    "fldSaveLoc",
    "cbContractField",
    "txtContractDate",
    "txtContractText",
    "cbEmptyField",
    "cbMSIDField",
    "cbTargetField",
    "txtTargetDate",
    "optMD",
    "optPD",
    "fldCustCol1Name",
    "cbCustCol1Field",
    "fldCustCol2Name",
    "cbCustCol2Field",
    "cbDescPrependField",
    "cbAppendField",
    "cbAppendFieldID",
    "cbProgressType",
    "ckPercCompText",
    "cbContractFieldID",
    "cbDescPrependFieldID",
    "txtAppendHeader",
    "cbDefaultPaths",
    "txtLinesPerPage",
    "optTaskMS",
    "optMEFName",
});
static_assert(kSettingsSaveOrder.size() == kSettingsGroup.size() &&
              std::ranges::all_of(kSettingsGroup, [](const Property& property) {
                  return std::ranges::find(kSettingsSaveOrder, property.name) !=
                         kSettingsSaveOrder.end();
              }));

constexpr auto kReportGroup = std::to_array<Property>({
    {"cbTemplate", Text{&P::cbTemplate}},
    {"cbEventType", Text{&P::cbEventType, kSettingsDefault}},
});

// One profile's registry key, in which every value is a text.
class ProfileKey {
public:
    ProfileKey(const ProfileServices& services, std::string_view profile_name)
        : services_(services), section_(ProfileSection(profile_name)) {}

    std::string ReadText(std::string_view name, std::string_view fallback) const {
        return GetRegString(services_.registry, section_, name, fallback);
    }

    template <class Integer>
    Integer ReadInteger(std::string_view name) const {
        const std::string text = ReadText(name, "0");
        const auto fault = [&](std::string_view what) {
            return "The value " + std::string(name) + " of " + section_ + " is " +
                   std::string(what) + ": \"" + text + "\"";
        };
        const std::optional<double> number = services_.regional.ParseNumber(text);
        if (!number) throw Error(errors::kTypeMismatch, fault("not a number"));
        const std::int32_t whole = RoundToInteger(*number);
        if (!std::in_range<Integer>(whole)) throw Error(errors::kOverflow, fault("out of range"));
        return static_cast<Integer>(whole);
    }

    bool Write(std::string_view name, std::string_view text) const {
        return SaveRegString(services_.registry, section_, name, text);
    }

    bool Write(std::string_view name, std::int32_t number) const {
        return Write(name, std::to_string(number));
    }

    void ReadGroup(std::span<const Property> group, ProfileValues& values) const {
        for (const Property& property : group) {
            std::visit([&](const auto& kind) { Read(property.name, kind, values); }, property.kind);
        }
    }

    // Writes every property of the group, in `order` when one is given, even after a failure.
    bool WriteGroup(std::span<const Property> group, const ProfileValues& values,
                    std::span<const std::string_view> order = {}) const {
        bool written = true;
        const auto write = [&](const Property& property) {
            const auto write_kind = [&](const auto& kind) {
                return Write(property.name, values.*kind.member);
            };
            written &= std::visit(write_kind, property.kind);
        };
        if (order.empty()) {
            std::ranges::for_each(group, write);
        } else {
            for (const std::string_view name : order) {
                write(*std::ranges::find(group, name, &Property::name));
            }
        }
        return written;
    }

private:
    void Read(std::string_view name, const Text& text, ProfileValues& values) const {
        values.*text.member = ReadText(name, text.fallback);
    }

    void Read(std::string_view name, const Folder& folder, ProfileValues& values) const {
        values.*folder.member = ReadText(name, folder.fallback(services_.files));
    }

    void Read(std::string_view name, const Option& option, ProfileValues& values) const {
        values.*option.member = ReadInteger<std::int16_t>(name);
    }

    // Older generations and other programs store a field without its constant.
    void Read(std::string_view name, const FieldConstant& constant, ProfileValues& values) const {
        std::int32_t& id = values.*constant.member;
        id = ReadInteger<std::int32_t>(name);

        const std::string& field = values.*constant.field;
        const bool names_a_field = !field.empty() && field != kUserDefinedDate && field != kFailure;
        if (id != 0 || !names_a_field || !services_.project.IsHeld()) return;
        id = services_.project.App().FieldNameToFieldConstant(field);
        Write(name, id);
    }

    const ProfileServices& services_;
    std::string section_;
};

std::string CheckedName(std::string_view name) {
    if (!IsValidProfileName(name)) {
        throw Error(errors::kInvalidArgument, std::string(kProfileNameRule));
    }
    return std::string(name);
}

}  // namespace

ProfileData::ProfileData(const ProfileServices& services) : services_(services) {
    GetDefault();
}

void ProfileData::SetProfileName(std::string_view name) {
    name_ = CheckedName(name);
    Retrieve();
}

void ProfileData::SetLookIn(std::string_view folder) {
    changed_ |= services_.regional.UpperCase(folder) != services_.regional.UpperCase(look_in_);
    look_in_ = folder;
}

void ProfileData::SetSubDir(std::int16_t checked) {
    changed_ |= checked != sub_dir_;
    sub_dir_ = checked;
}

void ProfileData::GetDefault() {
    const std::string name =
        GetRegString(services_.registry, kOptionsSection, kDefaultProfileValue, kDefaultProfile);
    // Refusing the stored name would leave the user without a window in which to choose another.
    SetProfileName(IsValidProfileName(name) ? name : kDefaultProfile);
}

bool ProfileData::MakeDefault() {
    return SaveRegString(services_.registry, kOptionsSection, kDefaultProfileValue, name_);
}

bool ProfileData::SaveAs(std::string_view new_name, bool save_now) {
    name_ = CheckedName(new_name);
    return !save_now || Save();
}

std::string ProfileData::Delete() {
    if (IsDefaultProfile(name_)) return std::string(kCannotDeleteDefault);
    DeleteRegKey(services_.registry, ProfileSection(name_));
    DeleteRegValue(services_.registry, kOptionsSection, kDefaultProfileValue);
    SetProfileName(kDefaultProfile);
    MakeDefault();
    return "Profile Deleted";
}

void ProfileData::Retrieve() {
    RetrieveSettings();
    RetrieveReportOptions();
    RetrieveExportOptions();
}

void ProfileData::RetrieveSettings() {
    ProfileKey(services_, name_).ReadGroup(kSettingsGroup, *this);
    changed_ = false;
}

void ProfileData::RetrieveReportOptions() {
    ProfileKey(services_, name_).ReadGroup(kReportGroup, *this);
}

void ProfileData::RetrieveExportOptions() {
    const ProfileKey key(services_, name_);
    look_in_ = key.ReadText(kLookInValue, "");
    sub_dir_ = key.ReadInteger<std::int16_t>(kSubDirValue);
}

bool ProfileData::Save() {
    bool saved = SaveReportOptions();
    saved &= SaveSettings();
    saved &= saveExportOptions();
    return saved;
}

bool ProfileData::SaveSettings() {
    bool saved = ProfileKey(services_, name_).WriteGroup(kSettingsGroup, *this, kSettingsSaveOrder);
    saved &= MakeDefault();
    changed_ = false;
    return saved;
}

bool ProfileData::SaveReportOptions() {
    bool saved = ProfileKey(services_, name_).WriteGroup(kReportGroup, *this);
    saved &= MakeDefault();
    return saved;
}

bool ProfileData::saveExportOptions() {
    const ProfileKey key(services_, name_);
    const bool saved = key.Write(kLookInValue, look_in_);
    return key.Write(kSubDirValue, sub_dir_) && saved;
}

}  // namespace keldrin
