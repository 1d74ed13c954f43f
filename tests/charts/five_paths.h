// A schedule with five paths to one late event: all four link types, branches from paths 1 and 2,
// merges into paths 1 and 2 and into the event, and an in-progress predecessor.
#pragma once

#include "tests/support/chart_rig.h"

namespace keldrin::test {

inline constexpr UniqueId kGate = 99;

inline ScheduleBuilder FivePaths() {
    ScheduleBuilder plan;
    plan.StatusDate(MakeDate(2026, 1, 9, 17));
    plan.Task(10, "Design", 10).Started(MakeDate(2026, 1, 5, 8), 50).Field("Text2", "Ann");
    plan.Task(11, "Build frame", 20).After(10).Field("Text3", "WP1");
    plan.Task(12, "Wire frame", 25).After(11, LinkType::SS, Days(5)).After(50, LinkType::FF);
    plan.Task(13, "Inspect", 5).After(12, LinkType::FF, Days(2)).After(21).Field("Text3", "WP2");
    plan.Milestone(14, "Shipped").After(13).Field("Text2", "Bo");
    plan.Task(15, "Commission", 10).After(14);

    plan.Task(20, "Order pump", 8).After(10);
    plan.Task(21, "Install pump", 17).After({20, 40});

    plan.Task(30, "Write manual", 15).After(11, LinkType::SS, Days(3));
    plan.Task(31, "Train crew", 10).After(30, LinkType::SF, Days(35));

    plan.Task(41, "Survey site", 4).Started(MakeDate(2026, 1, 5, 8), 25).Field("Text30", "Torvak");
    plan.Task(40, "Pour plinth", 6).After(41);
    plan.Constrain(Constraint::StartNoEarlierThan, MakeDate(2026, 1, 14, 8));

    plan.Task(50, "Test software", 13).After(20);

    plan.Milestone(kGate, "Gate review").After({15, 31}).Field("Text1", "GATE");
    return plan;
}

// Asks for all that a chart can show.
inline void AskForEverything(ChartRig& rig) {
    Settings& settings = rig.settings;
    settings.TargetDateText = "3/10/2026";
    settings.ContractField = kUserDefinedDate;
    settings.ContractDateText = "3/31/2026";
    settings.ContractText = "Contract delivery";
    settings.CustCol1Field = settings.DescPrependField = "Text3";
    settings.CustCol1Name = "Package";
    settings.DescPrependFieldID = rig.app.FieldNameToFieldConstant("Text3");
    settings.AppendField = "Text2";
    settings.AppendFieldID = rig.app.FieldNameToFieldConstant("Text2");
    settings.AppendHeader = "Owner";
    settings.OptMD = settings.OptPD = true;
}

}  // namespace keldrin::test
