// Where the run stands, for the status line, the error dialog and whoever must stop it. All but the
// count outlast a run until the next one sets them.
#pragma once

#include <string>

namespace keldrin {

struct RunState {
    std::string EventID;  // the current event's identifier as typed or listed
    int RunIndex = 0;     // the current event's number, from 1
    int RunCount = 0;
    bool RunAborted = false;  // the run must stop after the current event
};

}  // namespace keldrin
