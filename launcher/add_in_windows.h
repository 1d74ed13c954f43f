// How the robot tells the add-in's own windows apart. The main window and the message window bear
// the same caption.
#pragma once

#include <string>

#include "common/product.h"
#include "launcher/robot/robot.h"

namespace keldrin::launcher {

inline robot::Window AwaitMainWindow(robot::Robot& robot) {
    return robot.Await(std::string(product::kDisplayName), "Run");
}

// Waits for the message window, presses OK, and answers the message.
inline std::string AcknowledgeMessage(robot::Robot& robot) {
    return robot.Answer(std::string(product::kDisplayName), "OK");
}

}  // namespace keldrin::launcher
