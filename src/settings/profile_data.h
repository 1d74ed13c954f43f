// One named settings profile, held in memory and kept in the user's registry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/project_link.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/registry.h"
#include "settings/profile_name.h"

namespace keldrin {

inline constexpr std::string_view kCannotDeleteDefault = "You cannot delete the default profile";

struct ProfileServices {
    Registry& registry;
    const Files& files;
    const Regional& regional;
    ProjectLink& project;  // asked for field constants only while it is held
};

// The properties that are plain values. Each bears the name of the control that it backs, which
// is also the name of its registry value. Options hold -1 or 0, check boxes 0 or 1.
struct ProfileValues {
    std::string fldTemplateLocation;
    std::string fldSaveLoc;
    std::string cbEmptyField;
    std::string cbMSIDField;
    std::string cbTargetField;
    std::string txtTargetDate;
    std::string cbContractField;
    std::int32_t cbContractFieldID = 0;
    std::string txtContractDate;
    std::string txtContractText;
    std::string cbDescPrependField;
    std::int32_t cbDescPrependFieldID = 0;
    std::string cbAppendField;
    std::int32_t cbAppendFieldID = 0;
    std::string txtAppendHeader;
    std::string cbProgressType;
    std::int16_t ckPercCompText = 0;
    std::string fldCustCol1Name;
    std::string cbCustCol1Field;
    std::string fldCustCol2Name;
    std::string cbCustCol2Field;
    std::string cbDefaultPaths;
    std::string txtLinesPerPage;
    std::int16_t optMD = 0;
    std::int16_t optPD = 0;
    std::int16_t optTaskMS = 0;
    std::int16_t optMEFName = 0;

    // The report options; cbLists is never stored.
    std::string cbTemplate;
    std::string cbEventType;
    std::string cbLists;
};

// Retrieving throws Error on a stored number that is none. Saving writes every value even after a
// failed one, and answers whether all were written; saving the settings or the report options
// makes the profile the default one.
class ProfileData : public ProfileValues {
public:
    // Loads the default profile.
    explicit ProfileData(const ProfileServices& services);

    const std::string& ProfileName() const { return name_; }
    // Loads that profile. A name that IsValidProfileName refuses throws and changes nothing.
    void SetProfileName(std::string_view name);

    // The export options, and whether they changed since the settings were retrieved or saved.
    const std::string& fldLookIn() const { return look_in_; }
    void SetLookIn(std::string_view folder);
    std::int16_t chkSubDir() const { return sub_dir_; }
    void SetSubDir(std::int16_t checked);
    bool HasChanged() const { return changed_; }

    // Loads the profile that was saved last, or the built-in one when no valid name is stored.
    void GetDefault();
    bool MakeDefault();
    // Takes the name, under the rule of SetProfileName, without loading anything.
    bool SaveAs(std::string_view new_name, bool save_now);
    // Answers what to tell the user.
    std::string Delete();

    void Retrieve();
    void RetrieveSettings();
    void RetrieveReportOptions();
    void RetrieveExportOptions();

    bool Save();
    bool SaveSettings();
    bool SaveReportOptions();
    bool saveExportOptions();

private:
    ProfileServices services_;
    std::string name_;
    std::string look_in_;
    std::int16_t sub_dir_ = 0;
    bool changed_ = false;
};

}  // namespace keldrin
