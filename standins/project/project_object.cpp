/*
 * Implements the project object of the automation interface and the objects reached from it. Each
 * concrete class lists its members in a static table that pairs names with functions. The objects
 * hold a ProjectRef instead of the project itself, and member calls go through its Get to reach
 * the current plan and view. The functions at the end make the project, cell and selection
 * objects; the others come from calls on the project object.
 */
#include "standins/project/project_object.h"

#include "standins/project/collection.h"
#include "standins/project/refusal.h"
#include "standins/project/task_objects.h"

namespace keldrin::standin::project {
namespace {

// The base of the objects here: all belong to one project, and refuse calls once it is closed.
template <class Self>
class PartOfProject : public ServedObject<Self> {
protected:
    PartOfProject(std::string_view kind, const ProjectRef& project,
                  std::string_view default_member = {})
        : ServedObject<Self>(kind, project.GetTraffic(), default_member), project_(project) {}

    // Asks for the project anew on each call, so the result should not be stored in an object: a
    // stored one would bypass the refusal.
    const Plan& GetPlan() const { return project_.Get().GetPlan(); }
    const View& GetView() const { return project_.Get().GetView(); }

    ProjectRef project_;
};

// A calendar, a filter or a subproject: nothing but a name.
class NamedObject : public PartOfProject<NamedObject> {
public:
    NamedObject(std::string_view kind, const ProjectRef& project, std::string name)
        : PartOfProject(kind, project, "Name"), name_(std::move(name)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Name"}, [](NamedObject& object, const Arguments&) {
                 // The result is dropped on purpose. Without this call the stored name would still
                 // be given out after the project was closed.
                 object.project_.Get();
                 return Variant(object.name_);
             }}};
        return members;
    }

private:
    std::string name_;
};

// Stores the view's name and looks up its definition on each call, so name and screen come from
// the view as it is then.
class ViewObject : public PartOfProject<ViewObject> {
public:
    ViewObject(const ProjectRef& project, std::string name)
        : PartOfProject("View", project, "Name"), name_(std::move(name)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Name"}, [](ViewObject& v, const Arguments&) { return Variant(v.Get().name); }},
            {{"Screen"}, [](ViewObject& v, const Arguments&) { return Variant(v.Get().screen); }}};
        return members;
    }

private:
    const ViewDefinition& Get() const { return GetView().ViewNamed(name_); }

    std::string name_;
};

// Stands for whichever cell is active at the time of the call, not the one that was active when
// the object was made.
class CellObject : public PartOfProject<CellObject> {
public:
    explicit CellObject(const ProjectRef& project) : PartOfProject("Cell", project) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{{{"Task"}, ActiveTask}, {{"Text"}, Text}};
        return members;
    }

private:
    static Variant ActiveTask(CellObject& cell, const Arguments&) {
        // The row is passed on as an optional, so the case without an active row is left to
        // MakeTask.
        return MakeTask(cell.project_, cell.GetView().ActiveRow());
    }

    static Variant Text(CellObject& cell, const Arguments&) {
        const std::optional<Row> row = cell.GetView().ActiveRow();
        // Without an active row the text is empty, and no error is raised.
        return row ? cell.project_.Get().Text(*row, cell.GetView().ActiveColumn()) : "";
    }
};

class SelectionObject : public PartOfProject<SelectionObject> {
public:
    explicit SelectionObject(const ProjectRef& project) : PartOfProject("Selection", project) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{{{"Tasks"}, Tasks}};
        return members;
    }

private:
    static Variant Tasks(SelectionObject& selection, const Arguments&) {
        // The selection is read when Tasks is called, and an empty one is refused instead of
        // giving an empty collection. The list is then moved into the collection.
        TaskList list = selection.GetView().Selection();
        if (list.count == 0) throw Refusal("No task is selected.");
        return MakeTasks(selection.project_, std::move(list));
    }
};

class ProjectObject : public PartOfProject<ProjectObject> {
public:
    explicit ProjectObject(const ProjectRef& project) : PartOfProject("Project", project) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{{{"Tasks"}, Tasks},
                                                 {{"DefaultDurationUnits"}, DefaultDurationUnits},
                                                 {{"ProjectStart"}, ProjectStart},
                                                 {{"ProjectFinish"}, ProjectFinish},
                                                 {{"StatusDate"}, StatusDate},
                                                 {{"Calendar"}, ProjectCalendar},
                                                 {{"Subprojects"}, Subprojects},
                                                 {{"CurrentView"}, Current<&Display::view>},
                                                 {{"CurrentTable"}, Current<&Display::table>},
                                                 {{"Views"}, Views},
                                                 {{"TaskFilters"}, TaskFilters}};
        return members;
    }

private:
    static Variant Tasks(ProjectObject& self, const Arguments&) {
        // Called just for its refusal, so that a closed project fails here and not at some later
        // use of the collection.
        self.project_.Get();
        return MakeTasks(self.project_);
    }

    static Variant DefaultDurationUnits(ProjectObject& self, const Arguments&) {
        // Code belongs to SpanFormat, so the bare unit is wrapped in one.
        return SpanFormat{self.GetPlan().Data().duration_unit}.Code();
    }

    static Variant ProjectStart(ProjectObject& self, const Arguments&) {
        return self.GetPlan().Data().start;
    }

    static Variant ProjectFinish(ProjectObject& self, const Arguments&) {
        return self.GetPlan().Finish();
    }

    static Variant StatusDate(ProjectObject& self, const Arguments&) {
        const std::optional<Date> date = self.GetPlan().Data().status_date;
        // The result is a date or the text "NA", so a caller has to be ready for both types.
        return date ? Variant(*date) : Variant(kNoDate);
    }

    static Variant ProjectCalendar(ProjectObject& self, const Arguments&) {
        // The first calendar is the project's, the same one that Plan uses for a task without its
        // own.
        return std::make_shared<NamedObject>("Calendar", self.project_,
                                             self.GetPlan().Data().calendars.at(0).name);
    }

    static Variant Subprojects(ProjectObject& self, const Arguments&) {
        // The names are collected now, so the collection is a snapshot: tasks added or renamed
        // later do not change it.
        std::vector<std::string> names;
        for (const Task& task : self.GetPlan().Data().tasks) {
            if (task.subproject) names.push_back(task.name);
        }
        // Captures copies, not references, because the collection calls this after the function
        // has returned. The index counts from 0.
        const auto item = [project = self.project_, names](std::size_t index) {
            return std::make_shared<NamedObject>("Subproject", project, names[index]);
        };
        return MakeCollection("Subprojects", self.project_.GetTraffic(), {names.size(), item});
    }

    // Taking the member pointer as a template argument gives each Display field a plain function
    // of its own, which fits the member table like the others.
    template <auto kMember>
    static Variant Current(ProjectObject& self, const Arguments&) {
        return self.GetView().Current().*kMember;
    }

    static Variant Views(ProjectObject& self, const Arguments&) {
        // The object gets the name as the definition spells it, not as the caller wrote it.
        const auto named = [project = self.project_](const std::string& name) {
            return std::make_shared<ViewObject>(project,
                                                project.Get().GetView().ViewNamed(name).name);
        };
        // Turns the index into a name and leaves the rest to `named`, so both ways of access make
        // their objects in one place.
        const auto item = [project = self.project_, named](std::size_t index) {
            return named(project.Get().GetView().Views()[index].name);
        };
        // The count is fixed when the collection is made, while each item is looked up when it is
        // asked for.
        return MakeCollection("Views", self.project_.GetTraffic(),
                              {self.GetView().Views().size(), item, named});
    }

    // Works like Views, except that a filter object keeps its name from then on and does not look
    // the filter up again.
    static Variant TaskFilters(ProjectObject& self, const Arguments&) {
        const auto named = [project = self.project_](const std::string& name) {
            return std::make_shared<NamedObject>("Filter", project,
                                                 project.Get().GetView().FilterNamed(name).name);
        };
        const auto item = [project = self.project_, named](std::size_t index) {
            return named(project.Get().GetView().Filters()[index].name);
        };
        return MakeCollection("Filters", self.project_.GetTraffic(),
                              {self.GetView().Filters().size(), item, named});
    }
};

}  // namespace

// Each call makes a new object. ProjectObject adds no state to the reference, so two of them for
// one project give the same answers.
ObjectRef MakeProject(const ProjectRef& project) {
    return std::make_shared<ProjectObject>(project);
}

ObjectRef MakeActiveCell(const ProjectRef& project) {
    return std::make_shared<CellObject>(project);
}

// Succeeds even when nothing is selected; the refusal comes when Tasks is read.
ObjectRef MakeSelection(const ProjectRef& project) {
    return std::make_shared<SelectionObject>(project);
}

}  // namespace keldrin::standin::project
