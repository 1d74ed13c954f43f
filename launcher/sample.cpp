/*
 * Builds paths below the KELDRIN_SAMPLES folder and a table of named settings, some of which point
 * there.
 */
#include "launcher/sample.h"

#include <filesystem>

#include "platform/windows/wide.h"

namespace keldrin::launcher {
namespace {

std::string InSamples(std::string_view name) {
    // make_preferred turns forward slashes into backslashes, so the result has one kind of
    // separator however the folder was written.
    return Narrow((std::filesystem::path(Widen(KELDRIN_SAMPLES)) / name).make_preferred().native());
}

}  // namespace

std::string SampleSchedule() {
    return InSamples("schedule.xml");
}

Profile SampleProfile(std::string_view chart_folder) {
    // The switches hold this 16-bit integer, whereas numbers such as "5" and "34" go in as text.
    constexpr std::int16_t kYes = -1;
    return {
        {"fldTemplateLocation", InSamples("templates")},
        {"fldSaveLoc", chart_folder},
        {"fldLookIn", chart_folder},
        {"cbEmptyField", "Text20"},
        {"cbMSIDField", "Text1"},
        {"cbTargetField", kSampleTargetField},
        {"txtTargetDate", ""},
        {"cbContractField", "Finish2"},
        {"txtContractText", "Contract"},
        {"cbProgressType", "% Complete"},
        {"cbDefaultPaths", "5"},
        {"cbEventType", "Unique ID"},
        {"txtLinesPerPage", "34"},  // the most that the sample template shows in full size
        {"optMD", kYes},
        {"optPD", kYes},
    };
}

}  // namespace keldrin::launcher
