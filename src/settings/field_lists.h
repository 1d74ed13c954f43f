// The task fields that the settings window offers, and how they read in a list.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "hosts/project.h"
#include "platform/controls.h"

namespace keldrin {

// "Text5 - Owner" for a field with the alias Owner; else, and on any error, the name alone.
std::string FieldDisplayName(const ProjectApp& app, std::string_view name);
// Undoes FieldDisplayName.
std::string FieldNameOf(std::string_view display_text);

// The fields numbered 1 to `count`, such as "Baseline3 Finish"; without a count, `base` alone.
struct FieldGroup {
    std::string_view base;
    int count = 0;
    std::string_view suffix;
};

using FieldList = std::span<const FieldGroup>;

extern const FieldList kSpareFields;
extern const FieldList kEventFields;
extern const FieldList kTargetDateFields;
extern const FieldList kContractDateFields;
extern const FieldList kActivityTextFields;
extern const FieldList kProgressMethods;
extern const FieldList kCustomColumnFields;

// Fills lists with fields. Most fields stand in several lists, and Microsoft Project is asked about
// each only once.
class FieldCatalog {
public:
    explicit FieldCatalog(const ProjectApp& app) : app_(app) {}

    // Gives each entry its field constant as data, and selects the field named `selection`, if
    // the list offers it. Throws when Microsoft Project does not know a field.
    void PopulateComboBox(ComboBox& combo, FieldList list, std::string_view selection);

private:
    const ComboBox::Entry& EntryOf(const std::string& name);

    const ProjectApp& app_;
    std::map<std::string, ComboBox::Entry> entries_;
};

}  // namespace keldrin
