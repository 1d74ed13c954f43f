/*
 * Serves tasks, task collections and links to callers through tables that pair member names with
 * functions. An object keeps a ProjectRef and, for a task, its Unique ID, and finds the document
 * and the row again when a member is called. Reads go through ProjectRef::Get, while writes go
 * through ForCommand and so are refused during cell editing. Collections make their task objects
 * on demand, either from the rows of the plan or from a fixed list of Unique IDs.
 */
#include "standins/project/task_objects.h"

#include "standins/project/collection.h"
#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

// A whole number wherever the value is one.
Variant NumberValue(double number) {
    // The limit keeps the cast within the range of a 32-bit integer, as converting a double
    // outside it is undefined. A number beyond the limit, or NaN, is replaced by 0, fails the
    // comparison below and stays a double. So 480.0 becomes the integer 480, while 0.5 and 2e9
    // stay doubles.
    constexpr double kLimit = 1e9;
    const auto whole = static_cast<std::int32_t>(number > -kLimit && number < kLimit ? number : 0);
    return whole == number ? Variant(whole) : Variant(number);
}

// Callers keep field constants and Unique IDs as texts, and may pass them so.
std::int32_t IdentifierIn(const Arguments& arguments, std::string_view name, const Document& in) {
    return RoundToInteger(
        std::get<double>(in.GetNotation().Read(Kind::Number, arguments.Value(name))));
}

// Stands for one link as seen from the task that listed it. It keeps a copy of the lag's format,
// so a later change to the link does not show here.
class DependencyObject : public ServedObject<DependencyObject> {
public:
    DependencyObject(const ProjectRef& project, UniqueId task, SpanFormat lag_format)
        : ServedObject("TaskDependency", project.GetTraffic()),
          project_(project),
          task_(task),
          lag_format_(lag_format) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"LagType"}, [](DependencyObject& link, const Arguments&) {
                 // The row itself is not needed. The look-up is made for its refusal when the task
                 // has been deleted, as the format below is a copy and would still be there.
                 link.project_.Get().RowOf(link.task_);
                 return Variant(link.lag_format_.Code());
             }}};
        return members;
    }

private:
    ProjectRef project_;
    UniqueId task_;
    SpanFormat lag_format_;
};

// Several instances may stand for the same task, as they hold no task data of their own and read
// the plan at each call.
class TaskObject : public ServedObject<TaskObject> {
public:
    TaskObject(const ProjectRef& project, UniqueId task)
        : ServedObject("Task", project.GetTraffic(), "Name"), project_(project), task_(task) {}

    static const std::vector<Member>& Members() {
        // Built once, at the first call, and shared by all instances, which is why each function
        // takes the task as a parameter.
        static const std::vector<Member> members{
            {{"ID"}, Get<field::kId>},
            {{"UniqueID"}, Get<field::kUniqueId>},
            {{"Name"}, Get<field::kName>},
            {{"Summary"}, Get<field::kSummary>},
            {{"Calendar"}, Get<field::kTaskCalendar>},
            {{"Text30"}, Get<field::kText30>},
            {{"Start"}, Get<field::kStart>, Put<field::kStart>},
            {{"Finish"}, Get<field::kFinish>},
            {{"LateFinish"}, Get<field::kLateFinish>},
            {{"ActualStart"}, Get<field::kActualStart>},
            {{"ActualFinish"}, Get<field::kActualFinish>},
            {{"Duration"}, Get<field::kDuration>, Put<field::kDuration>},
            {{"TotalSlack"}, Get<field::kTotalSlack>},
            {{"PercentComplete"}, Get<field::kPercentComplete>},
            {{"PhysicalPercentComplete"}, Get<field::kPhysicalPercentComplete>},
            {{"UniqueIDPredecessors"}, Get<field::kUniqueIdPredecessors>},
            {{"UniqueIDSuccessors"}, Get<field::kUniqueIdSuccessors>},
            {{"ConstraintType"}, ConstraintType, Put<field::kConstraintType>},
            {{"ConstraintDate"}, Get<field::kConstraintDate>, Put<field::kConstraintDate>},
            {{"Deadline"}, Get<field::kDeadline>, Put<field::kDeadline>},
            {{"ExternalTask"}, ExternalTask},
            {{"PredecessorTasks"}, Linked<&Node::predecessors>},
            {{"SuccessorTasks"}, Linked<&Node::successors>},
            {{"TaskDependencies"}, TaskDependencies},
            {{"GetField", {"FieldID"}}, GetField},
            {{"SetField", {"FieldID", "Value"}}, SetField},
            {{"Delete"}, Delete}};
        return members;
    }

private:
    const Plan& GetPlan() const { return project_.Get().GetPlan(); }
    // The row must not be kept between calls, because deleting tasks higher up moves the later
    // ones to other rows.
    Row GetRow() const { return project_.Get().RowOf(task_); }

    const Field& FieldIn(const Arguments& arguments) const {
        return FieldWithId(IdentifierIn(arguments, "FieldID", project_.Get()));
    }

    // The field is a template argument, so each instance is a plain function that fits the member
    // table. Text and dates pass through as they are, a flag becomes a Boolean, other numbers go
    // through NumberValue, and a value that is none of these gives kNoDate.
    template <field::Index kField>
    static Variant Get(TaskObject& task, const Arguments&) {
        const Field& field = FieldAt(kField);
        const FieldValue value = field.ValueAt(task.GetPlan(), task.GetRow());
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* date = std::get_if<Date>(&value)) return *date;
        const auto* number = std::get_if<double>(&value);
        if (!number) return kNoDate;
        return field.kind == Kind::Flag ? Variant(*number != 0) : NumberValue(*number);
    }

    template <field::Index kField>
    static void Put(TaskObject& task, const Arguments& arguments) {
        // ForCommand is evaluated before the arguments of Write, so a closed project or an open
        // cell edit is reported before the row or the new value is looked at.
        task.project_.ForCommand().Write(task.GetRow(), FieldAt(kField),
                                         arguments.Value(kNewValue));
    }

    // Returns the number of the constraint as stored in the task, without going through the field
    // as Get does. Writing does use the field.
    static Variant ConstraintType(TaskObject& task, const Arguments&) {
        return static_cast<std::int32_t>(task.GetPlan().TaskAt(task.GetRow()).constraint);
    }

    static Variant ExternalTask(TaskObject& task, const Arguments&) {
        return task.GetPlan().TaskAt(task.GetRow()).external;
    }

    // kEdges picks the predecessors or the successors of the node. The list is a snapshot of
    // Unique IDs, so links added or removed later do not change it, and shifting rows do not
    // disturb it.
    template <auto kEdges>
    static Variant Linked(TaskObject& task, const Arguments&) {
        const Plan& plan = task.GetPlan();
        const auto entries = std::make_shared<TaskList::Entries>();
        for (const Edge& edge : plan.NodeAt(task.GetRow()).*kEdges) {
            entries->emplace_back(plan.TaskAt(edge.other).unique_id);
        }
        return MakeTasks(task.project_, {entries, 0, entries->size()});
    }

    static Variant TaskDependencies(TaskObject& task, const Arguments&) {
        const Node& node = task.GetPlan().NodeAt(task.GetRow());
        // The edges are copied, as the collection can outlive this state of the plan. Predecessors
        // come first: with two of them and one successor, index 2 is the successor's link.
        std::vector<Edge> edges = node.predecessors;
        edges.insert(edges.end(), node.successors.begin(), node.successors.end());
        const auto item = [project = task.project_, owner = task.task_, edges](std::size_t index) {
            return std::make_shared<DependencyObject>(project, owner, edges[index].lag.format);
        };
        return MakeCollection("TaskDependencies", task.project_.GetTraffic(), {edges.size(), item});
    }

    // Gives the field as the document's text, whereas the named members return typed values
    // through Get.
    static Variant GetField(TaskObject& task, const Arguments& arguments) {
        return task.project_.Get().Text(task.GetRow(), task.FieldIn(arguments));
    }

    static Variant SetField(TaskObject& task, const Arguments& arguments) {
        // The value is taken as text, unlike in Put, which hands the argument over as it came.
        task.project_.ForCommand().Write(task.GetRow(), task.FieldIn(arguments),
                                         arguments.Text("Value"));
        return {};
    }

    static Variant Delete(TaskObject& task, const Arguments&) {
        task.project_.ForCommand().DeleteTask(task.GetRow());
        return {};
    }

    ProjectRef project_;
    UniqueId task_;
};

// One class serves both kinds of collection, and list_ tells them apart. With a list the count and
// the members are fixed; without one they are read from the plan at each call.
class TasksObject : public ServedObject<TasksObject> {
public:
    // Without a list it is the project's own collection.
    TasksObject(const ProjectRef& project, std::optional<TaskList> list)
        : ServedObject("Tasks", project.GetTraffic(), "Item"),
          project_(project),
          list_(std::move(list)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Count"}, [](TasksObject& t, const Arguments&) { return CountValue(t.Count()); }},
            {{"Item", {"Index"}},
             [](TasksObject& t, const Arguments& a) { return t.At(PositionIn(t.Count(), a)); }},
            {{"UniqueID", {"Index"}}, ByUniqueId},
            {{"Add", {Optional("Name"), Optional("Before")}}, Add}};
        return members;
    }

private:
    std::size_t Count() const {
        const Plan& plan = project_.Get().GetPlan();
        return list_ ? list_->count : plan.RowCount();
    }

    // The index counts from 0 and must be below Count, which is not checked here. Without a list
    // it is the row itself. With one it is relative to the list's start, so index 0 of a list that
    // starts at 4 reads entry 4.
    Variant At(std::size_t index) const {
        if (!list_) return MakeTask(project_, index);
        // An entry without an ID gives the empty reference. An ID is not looked up at this point,
        // so a task deleted since still yields an object, which refuses when used.
        const std::optional<UniqueId> task = (*list_->entries)[list_->first + index];
        return task ? std::make_shared<TaskObject>(project_, *task) : nullptr;
    }

    std::vector<Variant> Items() override {
        std::vector<Variant> items(Count());
        for (std::size_t index = 0; index < items.size(); ++index) items[index] = At(index);
        return items;
    }

    static Variant ByUniqueId(TasksObject& tasks, const Arguments& arguments) {
        // UniqueID and Add work on the whole project, so a collection made from a list refuses
        // them.
        if (tasks.list_) tasks.RefuseMember("UniqueID");
        const Document& document = tasks.project_.Get();
        return MakeTask(tasks.project_, document.RowOf(IdentifierIn(arguments, "Index", document)));
    }

    static Variant Add(TasksObject& tasks, const Arguments& arguments) {
        if (tasks.list_) tasks.RefuseMember("Add");
        // Refused rather than ignored, and before ForCommand, so that no task is added in the
        // wrong place.
        if (arguments.Has("Before")) throw Unsupported("Before");
        return MakeTask(tasks.project_,
                        tasks.project_.ForCommand().AddTask(arguments.Text("Name", "")));
    }

    ProjectRef project_;
    std::optional<TaskList> list_;
};

}  // namespace

ObjectRef MakeTask(const ProjectRef& project, std::optional<Row> row) {
    if (!row) return nullptr;
    // The row must exist in the plan. It is used only here, to get the Unique ID that the object
    // keeps.
    const Task& task = project.Get().GetPlan().TaskAt(*row);
    return task.blank ? nullptr : std::make_shared<TaskObject>(project, task.unique_id);
}

ObjectRef MakeTasks(const ProjectRef& project) {
    return std::make_shared<TasksObject>(project, std::nullopt);
}

ObjectRef MakeTasks(const ProjectRef& project, TaskList list) {
    return std::make_shared<TasksObject>(project, std::move(list));
}

}  // namespace keldrin::standin::project
