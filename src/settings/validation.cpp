/*
 * Checks the values entered in the settings window one by one and answers with a set that can be
 * stored, plus a refusal for each failed check. The set starts as a copy of the input, and a
 * refused value is replaced by the stored one, so one mistake does not block the rest. Nothing is
 * displayed or saved here; the caller does both.
 */
#include "settings/validation.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "settings/settings.h"

namespace keldrin {
namespace {

constexpr Refusal kBadTemplateFolder{
    .message =
        "The Milestones Professional Template location entered is not valid or does not contain "
        "the necessary supporting template files (KeldrinDesc.MTP and KeldrinItemDesc.MTP)",
    .word_wrap = WordWrap::On};
constexpr Refusal kBadSaveFolder{"The save location entered is not valid"};
constexpr Refusal kRequiredFieldEmpty{"All fields in yellow are required"};
constexpr Refusal kBadTargetDate{
    "Please enter a valid date for Target Date or leave empty to be asked during execution",
    Refusal::Focus::TargetField};
constexpr Refusal kBadContractDate{
    "Please enter a valid date for Contract Date or leave empty to be asked during execution",
    Refusal::Focus::ContractDate};
constexpr Refusal kBadLinesPerPage{
    "Please enter a valid number of lines per Milestones Professional page or leave the optiion "
    "blank",
    Refusal::Focus::LinesPerPage};

using P = ProfileValues;

// Answers whether every required field was entered.
bool KeepStoredWhereEmpty(ProfileValues& values, const ProfileValues& stored) {
    bool complete = true;
    // Goes through all four fields even after one was found empty, so that each gap gets its
    // stored value back.
    for (const auto field :
         {&P::cbEmptyField, &P::cbMSIDField, &P::cbTargetField, &P::cbProgressType}) {
        if (!(values.*field).empty()) continue;
        values.*field = stored.*field;
        complete = false;
    }
    // Half of a swap would make the field that names the major events the one that a run
    // overwrites.
    if (!complete && values.cbEmptyField == values.cbMSIDField) {
        // With Text1 stored as the empty field and Text2 for the events, entering Text2 as the
        // empty field and no event field makes both Text2 once the gap is filled. Both then return
        // to the stored pair.
        values.cbEmptyField = stored.cbEmptyField;
        values.cbMSIDField = stored.cbMSIDField;
    }
    return complete;
}

// The date matters only when the list asks for a typed one. An empty date passes, since it is then
// asked for during the run.
bool IsBadDate(const Regional& regional, std::string_view field, std::string_view date) {
    return field == kUserDefinedDate && !date.empty() && !regional.ParseDate(date);
}

// The text to store, "0" standing for "not set"; nothing for a text that is refused.
std::optional<std::string> LinesPerPage(const Regional& regional, const std::string& text) {
    // A blank text counts as zero and so ends as "0", while a text that is no number gives
    // nothing.
    const std::optional<double> lines = text.empty() ? 0.0 : regional.ParseNumber(text);
    if (!lines || *lines > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    // "0.5" and "-3" become "0", "40" is kept as typed, and "32768" was refused above.
    return *lines <= 0.5 ? "0" : text;  // a half rounds to the even neighbour
}

}  // namespace

bool IsTemplateFolder(const Files& files, const std::string& folder) {
    // The folder is tested by itself first, because an empty name would turn the second path into
    // one at the root of the drive.
    return files.PathExists(folder) && files.PathExists(folder + "\\KeldrinDesc.MTP");
}

Validated ValidateSettings(const ProfileValues& entered, const ProfileValues& stored,
                           const Files& files, const Regional& regional) {
    Validated result{entered};
    // Restores the stored value and records the reason in one step, so the two cannot drift apart.
    // The order of the calls below is the order in which the user sees the messages.
    const auto refuse = [&](std::string P::*value, const Refusal& refusal) {
        result.accepted.*value = stored.*value;
        result.refusals.push_back(refusal);
    };

    if (!IsTemplateFolder(files, entered.fldTemplateLocation)) {
        refuse(&P::fldTemplateLocation, kBadTemplateFolder);
    }
    if (!files.PathExists(entered.fldSaveLoc)) refuse(&P::fldSaveLoc, kBadSaveFolder);
    // Works on the accepted set, which it repairs in place. However many fields are empty, they
    // give a single refusal.
    if (!KeepStoredWhereEmpty(result.accepted, stored)) {
        result.refusals.push_back(kRequiredFieldEmpty);
    }
    if (IsBadDate(regional, entered.cbTargetField, entered.txtTargetDate)) {
        refuse(&P::txtTargetDate, kBadTargetDate);
    }
    if (IsBadDate(regional, entered.cbContractField, entered.txtContractDate)) {
        refuse(&P::txtContractDate, kBadContractDate);
    }
    if (const auto lines = LinesPerPage(regional, entered.txtLinesPerPage)) {
        // Stores the normalised text, so a blank entry is saved as "0".
        result.accepted.txtLinesPerPage = *lines;
    } else {
        refuse(&P::txtLinesPerPage, kBadLinesPerPage);
    }
    return result;
}

}  // namespace keldrin
