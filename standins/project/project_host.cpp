/*
 * Gives direct access to the session that also serves the automation objects, without passing
 * through those objects. The session is shared with the application object by pointer. The getters
 * ask for the active document on each call, so their answers follow whichever project is open.
 */
#include "standins/project/project_host.h"

#include "standins/project/application_object.h"

namespace keldrin::standin {

ProjectHost::ProjectHost(const Files& files, const Regional& regional)
    : session_(std::make_shared<project::Session>(files, regional)) {}

ObjectRef ProjectHost::Application() {
    // Just a weak reference is kept: once the last holder lets go, the next call makes a new
    // object.
    ObjectRef application = application_.lock();
    if (!application) application_ = application = project::MakeApplication(session_);
    return application;
}

Traffic& ProjectHost::GetTraffic() const {
    return *session_->traffic;
}

void ProjectHost::Open(project::Schedule schedule) {
    session_->Open(std::move(schedule));
}

void ProjectHost::OpenFile(std::string_view path) {
    session_->OpenFile(path);
}

void ProjectHost::Close() {
    session_->Close();
}

void ProjectHost::SetEditMode(bool editing) {
    session_->editing = editing;
}

project::Options& ProjectHost::GetOptions() const {
    return session_->options;
}

const project::Schedule& ProjectHost::GetSchedule() const {
    return session_->Active()->GetPlan().Data();
}

const project::Task& ProjectHost::GetTask(project::UniqueId task) const {
    return GetSchedule().tasks[session_->Active()->RowOf(task)];
}

std::string ProjectHost::FieldText(project::UniqueId task, std::string_view field_name) const {
    const project::Document& document = *session_->Active();
    return document.Text(document.RowOf(task), document.FieldNamed(field_name));
}

const project::Display& ProjectHost::GetDisplay() const {
    return session_->Active()->GetView().Current();
}

std::vector<project::UniqueId> ProjectHost::ShownTasks() const {
    // The list is named so that it lives through the loop; a temporary in the loop's head could be
    // gone before the first round.
    const project::TaskList lines = session_->Active()->GetView().Lines();
    std::vector<project::UniqueId> tasks;
    for (const std::optional<project::UniqueId>& task : *lines.entries) {
        // Entries without a Unique ID are the blank rows.
        if (task) tasks.push_back(*task);
    }
    return tasks;
}

std::vector<std::string> ProjectHost::TableFields(std::string_view table) const {
    std::vector<std::string> names;
    for (const project::Field* field : session_->Active()->GetView().TableNamed(table).columns) {
        names.push_back(field->name);
    }
    return names;
}

}  // namespace keldrin::standin
