// What the user chose for a run, and the checks that come before Microsoft Project is touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lists/list_file.h"
#include "platform/controls.h"
#include "shell/chart_program.h"
#include "shell/shell_context.h"

namespace keldrin {

inline constexpr std::string_view kNoList = "Not Applicable";
inline constexpr Procedure kRunProcedure{"btnRun_Click", "Form frmMain"};

inline bool IsListChoice(std::string_view choice) {
    return !choice.empty() && choice != kNoList;
}

// The main window as it stood when Run was pressed.
struct RunChoices {
    std::string cbTemplate;
    std::string cbEventType;
    std::string cbLists;
    std::string fldMilestoneID;
    std::string cbPaths;
    // The date boxes themselves, null when not shown: a typed date is rewritten in its box as soon
    // as it passes its test, so that it shows so even when a later test fails.
    TextBox* txtUDTargetDate = nullptr;
    TextBox* txtUDContractDate = nullptr;
    std::vector<ListInfo> Lists;
    ChartProgram chart_program;
};

// Records the choices in the profile and the settings variables, and rewrites the typed dates as
// short dates. At the first fault it tells the user and answers false.
bool AcceptRun(const ShellContext& shell, const RunChoices& choices);

}  // namespace keldrin
