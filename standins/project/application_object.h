// The served application object: the commands, with their parameters in the published order.
#pragma once

#include "standins/project/session.h"

namespace keldrin::standin::project {

ObjectRef MakeApplication(std::shared_ptr<Session> session);

}  // namespace keldrin::standin::project
