#include "settings/field_lists.h"

#include <array>
#include <vector>

#include "common/feedback.h"
#include "settings/settings.h"

namespace keldrin {
namespace {

constexpr std::string_view kAliasSeparator = " - ";

constexpr FieldGroup kNoField{""};
constexpr FieldGroup kTexts{"Text", 30};
constexpr FieldGroup kNumbers{"Number", 20};

constexpr auto kOptionalDates = std::to_array<FieldGroup>({
    kNoField,
    {"Baseline Finish"},
    {"Baseline", 10, " Finish"},
    {"Baseline Start"},
    {"Baseline", 10, " Start"},
    {"Date", 10},
    {"Deadline"},
    {"Finish", 10},
    {"Start", 10},
    {kUserDefinedDate},
});
constexpr auto kOptionalCustom = std::to_array<FieldGroup>({kNoField, kNumbers, kTexts});
constexpr auto kOptionalCustomOrID =
    std::to_array<FieldGroup>({kNoField, {"ID"}, kNumbers, kTexts, {"Unique ID"}});
constexpr auto kProgress = std::to_array<FieldGroup>(
    {{kPercentComplete}, {kPhysicalPercentComplete}, {kStatusDate}, kNumbers});

// An optional list without its empty entry.
constexpr FieldList Required(FieldList list) {
    return list.subspan(1);
}

std::vector<std::string> NamesIn(FieldList list) {
    std::vector<std::string> names;
    for (const FieldGroup& group : list) {
        const std::string base(group.base);
        if (group.count == 0) names.push_back(base);
        for (int number = 1; number <= group.count; ++number) {
            names.push_back((base + std::to_string(number)).append(group.suffix));
        }
    }
    return names;
}

ComboBox::Entry LookUp(const ProjectApp& app, const std::string& name) {
    if (name.empty() || name == kUserDefinedDate || name == kStatusDate) return {name};
    if (name == kPhysicalPercentComplete) {
        return {name, app.TaskFieldConstant("PhysicalPercentComplete")};
    }
    return {FieldDisplayName(app, name), app.TaskFieldConstant(name)};
}

}  // namespace

constexpr FieldList kSpareFields{&kTexts, 1};
constexpr FieldList kEventFields = Required(kOptionalCustom);
constexpr FieldList kTargetDateFields = Required(kOptionalDates);
constexpr FieldList kContractDateFields = kOptionalDates;
constexpr FieldList kActivityTextFields = kOptionalCustomOrID;
constexpr FieldList kProgressMethods = kProgress;
constexpr FieldList kCustomColumnFields = kOptionalCustom;

std::string FieldDisplayName(const ProjectApp& app, std::string_view name) {
    std::string alias;
    Attempt([&] { alias = app.CustomFieldGetName(app.FieldNameToFieldConstant(name)); });
    std::string text(name);
    if (!alias.empty()) text.append(kAliasSeparator).append(alias);
    return text;
}

std::string FieldNameOf(std::string_view display_text) {
    return std::string(display_text.substr(0, display_text.find(kAliasSeparator)));
}

void FieldCatalog::PopulateComboBox(ComboBox& combo, FieldList list, std::string_view selection) {
    combo.Clear();
    for (const std::string& name : NamesIn(list)) {
        const ComboBox::Entry& entry = EntryOf(name);
        const int index = combo.Add(entry.text, entry.data);
        if (name == selection) combo.Select(index);
    }
}

const ComboBox::Entry& FieldCatalog::EntryOf(const std::string& name) {
    auto known = entries_.find(name);
    if (known == entries_.end()) known = entries_.emplace(name, LookUp(app_, name)).first;
    return known->second;
}

}  // namespace keldrin
