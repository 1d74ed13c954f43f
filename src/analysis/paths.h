// The driving paths of one event: rows of tasks, and where each path joins the earlier ones.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/regional.h"

namespace keldrin {

inline constexpr int kMaxPaths = 5;

// A day, without its time, and how it reads as a "Short Date".
struct DayText {
    Date day;
    std::string text;
};

inline DayText DayTextOf(const Regional& regional, Date date) {
    return {DayOf(date), regional.ShortDate(date)};
}

// One task of a path.
struct PathRow {
    std::int32_t TaskID = 0;
    std::int32_t UniqueID = 0;
    std::string TaskName;
    DayText StartText;
    DayText FinishText;
    DayText LateFinishText;
    std::string SlackText;
    std::string DurationText;
    std::string PredecessorUIDs;
    std::string SuccessorUIDs;
    std::string CustCol1Text;
    std::string CustCol2Text;
    std::string PrependText;
    std::string AppendText;
    double Progress = 0;  // percent; not read when progress is taken from the status date
};

// A task of an earlier path, from which a path branches or into which it merges.
struct Connection {
    std::int32_t task_id = 0;
    int path = 0;           // that earlier path's number
    std::string link_type;  // "FS", "SS", "FF", "SF", or "" for a plain finish-to-start link
};

struct Path {
    std::vector<PathRow> rows;
    std::string slack;
    std::optional<Connection> branch;
    std::optional<Connection> merge;
};

struct Paths {
    // Paths are numbered from 1.
    Path& operator[](int number) { return all.at(static_cast<std::size_t>(number) - 1); }
    const Path& operator[](int number) const {
        return all.at(static_cast<std::size_t>(number) - 1);
    }

    // NumPaths as far as there are paths: another program may ask for any number.
    int LastPath() const { return std::min(NumPaths, kMaxPaths); }

    std::array<Path, kMaxPaths> all;
    int NumPaths = 0;  // as asked for, until the steps lower it to the number found
};

}  // namespace keldrin
