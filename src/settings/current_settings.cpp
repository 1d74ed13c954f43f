#include "settings/current_settings.h"

#include <utility>
#include <vector>

#include "settings/registry_values.h"

namespace keldrin {

Settings VariablesOf(const ProfileValues& profile) {
    return {
        .TemplateLocation = profile.fldTemplateLocation,
        .TemplateName = profile.cbTemplate,
        .SaveLocation = profile.fldSaveLoc,
        .EmptyField = profile.cbEmptyField,
        .MSIDField = profile.cbMSIDField,
        .EventType = profile.cbEventType,
        .TargetField = profile.cbTargetField,
        .TargetDateText = profile.txtTargetDate,
        .ContractField = profile.cbContractField,
        .ContractFieldID = profile.cbContractFieldID,
        .ContractDateText = profile.txtContractDate,
        .ContractText = profile.txtContractText,
        .CustCol1Name = profile.fldCustCol1Name,
        .CustCol1Field = profile.cbCustCol1Field,
        .CustCol2Name = profile.fldCustCol2Name,
        .CustCol2Field = profile.cbCustCol2Field,
        .DescPrependField = profile.cbDescPrependField,
        .DescPrependFieldID = profile.cbDescPrependFieldID,
        .AppendField = profile.cbAppendField,
        .AppendFieldID = profile.cbAppendFieldID,
        .AppendHeader = profile.txtAppendHeader,
        .ProgressType = profile.cbProgressType,
        .PercCompText = profile.ckPercCompText != 0,
        .OptMD = profile.optMD != 0,
        .OptPD = profile.optPD != 0,
        .OptTaskMS = profile.optTaskMS != 0,
        .OptMEFName = profile.optMEFName != 0,
    };
}

ProfileData& CurrentSettings::CurrentProfile() {
    if (!profile_) profile_.emplace(services_);
    return *profile_;
}

void CurrentSettings::SwitchProfile(std::string_view name) {
    ProfileData next = CurrentProfile();
    next.SetProfileName(name);
    profile_.emplace(std::move(next));
}

void CurrentSettings::GetValues() {
    Guarded(feedback_, {"GetValues", kModuleMain}, [&] {
        variables = VariablesOf(CurrentProfile());
        Raise(on_values);
    });
}

void CurrentSettings::LoadProfiles(ComboBox& cbProfile) {
    Guarded(feedback_, {"LoadProfiles", "Global"}, [&] {
        const std::string current = CurrentProfileName();
        cbProfile.Clear();
        const std::vector<std::string> stored =
            services_.registry.GetSubKeyNames(SectionKey(kProfilesSection));
        for (const std::string& name : stored) cbProfile.Add(name);
        if (stored.empty()) {
            cbProfile.Add(current);
            CurrentProfile().Save();
        }
        cbProfile.SelectText(current);
    });
}

}  // namespace keldrin
