// The checks between what the user entered in the settings window and what a profile stores.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/feedback.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "settings/profile_data.h"

namespace keldrin {

struct Refusal {
    enum class Focus { Stays, TargetField, ContractDate, LinesPerPage };

    std::string_view message;
    Focus focus = Focus::Stays;
    WordWrap word_wrap = WordWrap::Off;
};

struct Validated {
    ProfileValues accepted;  // as entered, with the stored value in place of each refused one
    std::vector<Refusal> refusals;  // in the order in which the user is to be told
};

// Whether the folder holds the supporting templates, as far as one of them tells.
bool IsTemplateFolder(const Files& files, const std::string& folder);

Validated ValidateSettings(const ProfileValues& entered, const ProfileValues& stored,
                           const Files& files, const Regional& regional);

}  // namespace keldrin
