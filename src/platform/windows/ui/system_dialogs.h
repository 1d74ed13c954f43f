// The message box and the folder picker of Windows, above the thread's front window.
#pragma once

#include <string>
#include <string_view>

#include "platform/windowing.h"

namespace keldrin::ui {

Answer ShowMessageBox(std::string_view prompt, std::string_view title, Buttons buttons, Icon icon);
// Answers "" when cancelled.
std::string PickFolder(std::string_view prompt, std::string_view start_folder);

}  // namespace keldrin::ui
