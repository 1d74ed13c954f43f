// The state that all objects of one stand-in share, and the hold that an object has on its project.
#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"
#include "standins/automation/traffic.h"
#include "standins/project/document.h"

namespace keldrin::standin::project {

// In points.
struct Window {
    double left = 0;
    double top = 0;
    double width = 768;
    double height = 576;
};

class Session {
public:
    Session(const Files& files, const Regional& regional) : files_(files), regional_(regional) {}

    // A failure leaves the open project alone.
    void Open(Schedule schedule);
    void OpenFile(std::string_view path);
    void Close();

    void RefuseWhileEditing() const;
    bool HasProject() const { return document_ != nullptr; }
    // Throws when no project is open.
    const std::shared_ptr<Document>& Active() const;
    // The active project, for a command or a write: also throws while a cell is being edited.
    Document& ForCommand() const;
    // For what works without a project: the active schedule, or else an empty one.
    const Schedule& Settings() const;
    Notation GetNotation() const { return {regional_, options, Settings()}; }

    const std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
    Options options;
    bool editing = false;
    Window window;

private:
    const Files& files_;
    const Regional& regional_;
    const Schedule usual_settings_{};
    std::shared_ptr<Document> document_;
};

// Refers to the project that was active when it was made, and throws once that is closed.
class ProjectRef {
public:
    explicit ProjectRef(std::shared_ptr<Session> session)
        : session_(std::move(session)), document_(session_->Active()) {}

    const std::shared_ptr<Traffic>& GetTraffic() const { return session_->traffic; }
    Document& Get() const;
    Document& ForCommand() const;

private:
    std::shared_ptr<Session> session_;
    std::weak_ptr<Document> document_;
};

}  // namespace keldrin::standin::project
