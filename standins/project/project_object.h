// The served objects for a project and for the parts of its window.
#pragma once

#include "standins/project/session.h"

namespace keldrin::standin::project {

ObjectRef MakeProject(const ProjectRef& project);
// Both stand for what is active or selected at the time of each call.
ObjectRef MakeActiveCell(const ProjectRef& project);
ObjectRef MakeSelection(const ProjectRef& project);

}  // namespace keldrin::standin::project
