/*
 * Holds at most one open project and hands it to commands and served objects. Reads go through
 * Active or ProjectRef::Get, while ForCommand also refuses during cell editing. Opening builds a
 * new Document, so a ProjectRef, which holds its own only weakly, does not pass silently to the
 * next project.
 */
#include "standins/project/session.h"

#include "standins/project/project_xml.h"
#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

std::string_view NameWithoutExtension(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and nothing is cut. Cutting the folders first keeps
    // a dot in a folder name from counting as the extension's.
    path.remove_prefix(path.find_last_of("\\/") + 1);
    return path.substr(0, path.rfind('.'));
}

}  // namespace

void Session::Open(Schedule schedule) {
    document_ = std::make_shared<Document>(std::move(schedule), regional_, options);
}

void Session::OpenFile(std::string_view path) {
    try {
        Schedule schedule = ReadProjectXml(files_.Read(path));
        schedule.name = NameWithoutExtension(path);
        Open(std::move(schedule));
    } catch (const Error& error) {
        throw Error(error.Number(),
                    "Cannot open \"" + std::string(path) + "\": " + error.Description(),
                    error.Where());
    }
}

void Session::Close() {
    document_.reset();
}

const std::shared_ptr<Document>& Session::Active() const {
    if (!document_) throw Refusal("No project is open.");
    return document_;
}

void Session::RefuseWhileEditing() const {
    if (editing) throw Refusal("The method is not available while a cell is being edited.");
}

Document& Session::ForCommand() const {
    RefuseWhileEditing();
    return *Active();
}

const Schedule& Session::Settings() const {
    return document_ ? document_->GetPlan().Data() : usual_settings_;
}

Document& ProjectRef::Get() const {
    if (document_.expired()) throw Refusal("The object's project is no longer open.");
    return *session_->Active();
}

Document& ProjectRef::ForCommand() const {
    // Without this check, a reference to a closed project would write to whichever project is open
    // now.
    Get();
    return session_->ForCommand();
}

}  // namespace keldrin::standin::project
