// The steps that turn the tagged tasks into connected paths, in the order in which they run. Each
// reports its own errors.
#pragma once

#include <optional>

#include "analysis/event.h"
#include "analysis/paths.h"

namespace keldrin {

struct LoadedPaths {
    Paths paths;
    bool MSIDInPath1 = false;  // the event's own task is among those of path 1
};

// Reads the view of tagged tasks, one slack group to a path. Nothing after an error.
std::optional<LoadedPaths> Populate_PArrays(const AnalysisContext& context,
                                            const TaggedEvent& event);

// Puts predecessors above their successors. After an error the order is the old one.
void Shuffle_Activities_For_Relations(const AnalysisContext& context, const TaggedEvent& event,
                                      Paths& paths);

// Cuts the slack groups into successor chains, one chain to a path. Nothing after an error.
std::optional<Paths> determine_indiv_paths(const AnalysisContext& context, const TaggedEvent& event,
                                           const Paths& groups);

// Finds where each later path branches from and merges into an earlier one.
void Shuffle_Connection_Tasks(Feedback& feedback, Paths& paths);

// Rewrites the tag field of the whole project from the paths.
void ReTagPaths(const AnalysisContext& context, const Paths& paths);

}  // namespace keldrin
