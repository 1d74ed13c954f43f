// Reads a task into a PathRow, as the settings ask.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/event.h"
#include "analysis/paths.h"

namespace keldrin {

class RowReader {
public:
    RowReader(const AnalysisContext& context, const TaggedEvent& event);

    // All but the slack and the custom columns, which each caller comes by in its own way.
    PathRow Read(const Task& task) const;

private:
    double ProgressOf(const Task& task) const;

    const AnalysisContext& context_;
    std::int32_t duration_units_;
    std::optional<FieldId> progress_field_;  // when progress is kept in a Number field
};

}  // namespace keldrin
