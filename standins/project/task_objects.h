// The served objects for a task, for a collection of tasks and for a link. Each refers to its
// task by Unique ID, and refuses every call once that task is deleted.
#pragma once

#include "standins/project/session.h"

namespace keldrin::standin::project {

// The empty reference for no row and for a blank one.
ObjectRef MakeTask(const ProjectRef& project, std::optional<Row> row);

// The project's own collection, which follows its changes.
ObjectRef MakeTasks(const ProjectRef& project);
ObjectRef MakeTasks(const ProjectRef& project, TaskList list);

}  // namespace keldrin::standin::project
