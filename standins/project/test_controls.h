// `Application.TestControls`, the one member that Microsoft Project does not have. It gives a
// script what ProjectHost gives a native test, and calls on it are neither counted nor made to
// fail:
//
//     Calls, LookUps, LiveObjects   the counts so far
//     FailingCall                   the call that brings Calls to this number is refused; 0: none
//     EditMode                      whether a cell is being edited
//     CloseProject
#pragma once

#include "standins/project/session.h"

namespace keldrin::standin::project {

ObjectRef MakeTestControls(std::shared_ptr<Session> session);

}  // namespace keldrin::standin::project
