// Dates as the Windows functions give them.
#pragma once

#include <windows.h>

#include "platform/date.h"

namespace keldrin {

inline Date FromSystemTime(const SYSTEMTIME& time) {
    return MakeDate(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

}  // namespace keldrin
