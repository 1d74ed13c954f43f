/*
 * Serves the "Application" object through a table that ties each member's name and parameters to a
 * handler. Most commands are free functions on a Document, which Command fetches from the session
 * before it runs them; members that need no open project, or that answer something other than
 * True, have handlers of their own. Handlers refuse arguments they cannot honour instead of
 * passing over them, and check the kind of those that have no effect. The options, the window and
 * the project all live in the shared Session, so an Application holds no state of its own.
 */
#include "standins/project/application_object.h"

#include "common/text.h"
#include "standins/project/collection.h"
#include "standins/project/project_object.h"
#include "standins/project/refusal.h"
#include "standins/project/test_controls.h"

namespace keldrin::standin::project {
namespace {

void RefuseIfGiven(const Arguments& arguments, std::initializer_list<const char*> names) {
    // Looks only at whether an argument is there, whatever its value.
    for (const char* name : names) {
        if (arguments.Has(name)) throw Unsupported(name);
    }
}

void RefuseUnless(bool supported, const char* argument) {
    if (!supported) throw Unsupported(argument);
}

// Arguments that only change the look of things do not act, but must be of the right kind.
void CheckNumbers(const Arguments& arguments, std::initializer_list<const char*> names) {
    // The reads are made for their checks alone, and the values are dropped.
    for (const char* name : names) arguments.Integer(name, 0);
}

void CheckFlags(const Arguments& arguments, std::initializer_list<const char*> names) {
    for (const char* name : names) arguments.Flag(name, false);
}

// The field that FilterEdit or TableEdit adds: FieldName when it creates, else NewFieldName.
const Field& AddedField(const Document& document, const Arguments& a, bool creates) {
    // With Create True the field comes from FieldName, and NewFieldName must be absent or empty;
    // otherwise the two swap roles. TableEdit keeps the address of the answer, so this must refer
    // to a field that outlasts the call, not to a temporary.
    RefuseIfGiven(a, {"NewName"});
    const char* unused = creates ? "NewFieldName" : "FieldName";
    RefuseUnless(a.Text(unused, "").empty(), unused);
    return document.FieldNamed(a.Text(creates ? "FieldName" : "NewFieldName"));
}

// Each command acts on the active project, and answers True.

void FilterEdit(Document& document, const Arguments& a) {
    // Works on a new filter or a local copy of the named one and hands it to Define at the very
    // end, so an argument refused on the way leaves the view's filter as it was.
    RefuseUnless(a.Flag("TaskFilter"), "TaskFilter");
    RefuseUnless(!a.Flag("Parenthesis", false), "Parenthesis");
    CheckFlags(a, {"ShowInMenu"});
    const bool creates = a.Flag("Create", false);
    const std::string operation = a.Text("Operation", "And");
    const bool alternative = EqualsIgnoringCase(operation, "Or");
    if (!alternative && !EqualsIgnoringCase(operation, "And")) throw NoSuch("operation", operation);

    View& view = document.GetView();
    Filter filter = creates ? Filter{a.Text("Name")} : view.FilterNamed(a.Text("Name"));
    // "Or" opens a new group and "And" joins the last one: A, And B, Or C gives the groups {A, B}
    // and {C}. A new filter has no group yet, so its first condition opens one with either word.
    if (alternative || filter.groups.empty()) filter.groups.emplace_back();
    filter.groups.back().emplace_back(AddedField(document, a, creates), a.Text("Test"),
                                      a.Value("Value"), document.GetNotation());
    // When ShowSummaryTasks is left out, the filter keeps the setting it had.
    filter.shows_related_summaries = a.Flag("ShowSummaryTasks", filter.shows_related_summaries);
    // An edit replaces the filter it started from, so it has to overwrite whatever
    // OverwriteExisting says.
    view.Define(std::move(filter), a.Flag("OverwriteExisting", false) || !creates);
}

void TableEdit(Document& document, const Arguments& a) {
    // Adds one column per call, at the end. As in FilterEdit, the changes are made to a local
    // table, which reaches the view only through Define.
    RefuseUnless(a.Flag("TaskTable"), "TaskTable");
    a.Text("Title", "");
    CheckNumbers(a, {"Width", "Align", "DateFormat", "RowHeight", "ColumnPosition", "AlignTitle"});
    CheckFlags(a, {"ShowInMenu", "LockFirstColumn"});
    const bool creates = a.Flag("Create", false);

    View& view = document.GetView();
    Table table = creates ? Table{a.Text("Name")} : view.TableNamed(a.Text("Name"));
    table.columns.push_back(&AddedField(document, a, creates));
    view.Define(std::move(table), a.Flag("OverwriteExisting", false) || !creates);
}

// Makes a command from a View method that takes just a name. The method is a template argument, so
// the result is a plain function that Command can take.
template <void (View::*kApply)(std::string_view)>
void Apply(Document& document, const Arguments& a) {
    (document.GetView().*kApply)(a.Text("Name"));
}

void Sort(Document& document, const Arguments& a) {
    RefuseUnless(!a.Flag("Renumber", false), "Renumber");
    std::vector<SortKey> keys;
    // The loop variable is a std::string because two literals could not be joined with +.
    for (const std::string number : {"1", "2", "3"}) {
        // The direction is read before the key is looked for, so its kind is checked even when the
        // key is missing.
        const bool ascending = a.Flag("Ascending" + number, true);
        // The first key is read in any case, since a sort needs one; later keys may be missing.
        // Key1 and Key3 without Key2 give two keys, with Key3 as the second.
        if (!keys.empty() && !a.Has("Key" + number)) continue;
        keys.push_back({&document.FieldNamed(a.Text("Key" + number)), ascending});
    }
    document.GetView().Sort(keys, a.Flag("Outline", true));
}

void SummaryTasksShow(Document& document, const Arguments& a) {
    View& view = document.GetView();
    // Without Show the command turns the present state round.
    view.ShowSummaries(a.Flag("Show", !view.Current().summaries_shown));
}

// Nothing here can collapse an outline.
void OutlineShowAllTasks(Document&, const Arguments&) {}

std::int64_t LineIn(const View& view, const Arguments& a) {
    return a.Integer("Row", 0) + (a.Flag("RowRelative", true) ? view.ActiveLine() : -1);
}

void SelectRow(Document& document, const Arguments& a) {
    document.GetView().SelectLine(LineIn(document.GetView(), a));
}

void SelectTaskField(Document& document, const Arguments& a) {
    View& view = document.GetView();
    view.SelectCell(LineIn(view, a), document.FieldNamed(a.Text("Column")));
}

void SelectBeginning(Document& document, const Arguments&) {
    document.GetView().SelectLine(0);
}

void SelectSheet(Document& document, const Arguments&) {
    document.GetView().SelectSheet();
}

void EditGoTo(Document& document, const Arguments& a) {
    RefuseIfGiven(a, {"Date"});
    // IDs count from 1 and rows from 0, so ID 1 is row 0.
    document.GetView().GoTo(static_cast<Row>(a.Integer("ID")) - 1);
}

void SetTaskField(Document& document, const Arguments& a) {
    // The active line need not hold a task, so this is settled before anything is written.
    const std::optional<Row> row = document.GetView().ActiveRow();
    if (!row) throw Refusal("The active cell has no task.");
    document.Write(*row, document.FieldNamed(a.Text("Field")), a.Text("Value"));
}

void CustomFieldSetFormula(Document& document, const Arguments& a) {
    // A missing formula is passed on as empty text. Whether the field uses its formula is a
    // separate matter, set by CustomFieldProperties.
    document.SetFormula(FieldWithId(a.Integer("FieldID")), a.Text("Formula", ""));
}

void CustomFieldProperties(Document& document, const Arguments& a) {
    constexpr std::int32_t kFormula = 1;
    constexpr std::int32_t kFormulaInSummaries = 11;
    CheckFlags(a, {"GraphicalIndicators", "Required"});
    // A missing Attribute counts as 0, which passes false to UseFormula. A call meant only to
    // change SummaryCalc must therefore give Attribute 1 again to keep the formula in use. For
    // SummaryCalc, every number but 11 has the same effect as leaving it out.
    const std::int32_t attribute = a.Integer("Attribute", 0);
    RefuseUnless(attribute == 0 || attribute == kFormula, "Attribute");
    document.UseFormula(FieldWithId(a.Integer("FieldID")), attribute == kFormula,
                        a.Integer("SummaryCalc", 0) == kFormulaInSummaries);
}

void CalculateAll(Document& document, const Arguments&) {
    document.CalculateAll();
}

// The required parameters, then the optional ones.
std::vector<Parameter> Parameters(std::vector<Parameter> required,
                                  std::initializer_list<const char*> optional) {
    for (const char* name : optional) required.push_back(Optional(name));
    return required;
}

class Application : public ServedObject<Application> {
public:
    // The base class is initialised first, so the traffic is read from `session` before the
    // pointer is moved away.
    explicit Application(std::shared_ptr<Session> session)
        : ServedObject("Application", session->traffic), session_(std::move(session)) {}

    static const std::vector<Member>& Members() {
        // Built on first use and shared by all Application objects, which is why the handlers are
        // static and get the object as an argument. An entry holds the name with its parameters,
        // the handler that answers, and for a property that can be set, a second handler for that.
        static const std::vector<Member> members{
            {{"ActiveCell"}, Part<MakeActiveCell>},
            {{"ActiveProject"}, Part<MakeProject>},
            {{"ActiveSelection"}, Part<MakeSelection>},
            {{"Projects"}, Projects},
            {{"FileOpenEx", Parameters({}, {"Name", "ReadOnly"})}, FileOpenEx},

            {{"Calculation"}, Option<&Options::calculation>, SetCalculation},
            Switch<&Options::display_alerts>("DisplayAlerts"),
            Switch<&Options::display_status_bar>("DisplayStatusBar"),
            Switch<&Options::screen_updating>("ScreenUpdating"),
            Measure<&Window::left>("Left"),
            Measure<&Window::top>("Top"),
            Measure<&Window::width>("Width"),
            Measure<&Window::height>("Height"),
            {{"OptionsView", Parameters({}, {"DefaultView", "DateFormat"})}, OptionsView},
            {{"CalculateAll"}, Command<CalculateAll>},

            {{"FilterEdit", Parameters({"Name", "TaskFilter"},
                                       {"Create", "OverwriteExisting", "Parenthesis", "NewName",
                                        "FieldName", "NewFieldName", "Test", "Value", "Operation",
                                        "ShowInMenu", "ShowSummaryTasks"})},
             Command<FilterEdit>},
            {{"TableEdit",
              Parameters({"Name", "TaskTable"},
                         {"Create", "OverwriteExisting", "NewName", "FieldName", "NewFieldName",
                          "Title", "Width", "Align", "ShowInMenu", "LockFirstColumn", "DateFormat",
                          "RowHeight", "ColumnPosition", "AlignTitle"})},
             Command<TableEdit>},
            {{"FilterApply", {"Name"}}, Command<Apply<&View::ApplyFilter>>},
            {{"TableApply", {Optional("Name")}}, Command<Apply<&View::ApplyTable>>},
            {{"ViewApply", {Optional("Name")}}, Command<Apply<&View::ApplyView>>},
            {{"Sort", Parameters({}, {"Key1", "Ascending1", "Key2", "Ascending2", "Key3",
                                      "Ascending3", "Renumber", "Outline"})},
             Command<Sort>},
            {{"SummaryTasksShow", {Optional("Show")}}, Command<SummaryTasksShow>},
            {{"OutlineShowAllTasks"}, Command<OutlineShowAllTasks>},

            {{"SelectBeginning"}, Command<SelectBeginning>},
            {{"SelectSheet"}, Command<SelectSheet>},
            {{"SelectRow", Parameters({}, {"Row", "RowRelative"})}, Command<SelectRow>},
            {{"SelectTaskField", Parameters({"Row", "Column"}, {"RowRelative"})},
             Command<SelectTaskField>},
            {{"EditGoTo", Parameters({}, {"ID", "Date"})}, Command<EditGoTo>},
            {{"Find", Parameters({}, {"Field", "Test", "Value", "Next", "MatchCase"})}, Find},
            {{"SetTaskField", {"Field", "Value"}}, Command<SetTaskField>},

            {{"FieldNameToFieldConstant", Parameters({"FieldName"}, {"FieldType"})}, FieldConstant},
            {{"CustomFieldGetName", {"FieldID"}}, CustomFieldGetName},
            {{"CustomFieldSetFormula", Parameters({"FieldID"}, {"Formula"})},
             Command<CustomFieldSetFormula>},
            {{"CustomFieldProperties",
              Parameters({"FieldID"},
                         {"Attribute", "SummaryCalc", "GraphicalIndicators", "Required"})},
             Command<CustomFieldProperties>},
            {{"DurationFormat", Parameters({"Duration"}, {"Units"})}, DurationFormat},

            // For tests only: Microsoft Project has no such member.
            {{"TestControls"}, [](Application& app, const Arguments&) {
                 return Variant(MakeTestControls(app.session_));
             }}};
        return members;
    }

private:
    // Adapts a free function to the table. ForCommand comes first even for a command that does
    // nothing, such as OutlineShowAllTasks, and True is answered only if nothing throws.
    template <void (*kCommand)(Document&, const Arguments&)>
    static Variant Command(Application& app, const Arguments& a) {
        kCommand(app.session_->ForCommand(), a);
        return true;
    }

    // Makes a new object at each read. It is built on the session, not on a Document, so reading
    // the member does not go through ForCommand.
    template <ObjectRef (*kMake)(const ProjectRef&)>
    static Variant Part(Application& app, const Arguments&) {
        return kMake(ProjectRef(app.session_));
    }

    // Reads one member of the session's Options, chosen at compile time by a pointer to it.
    template <auto kOption>
    static Variant Option(Application& app, const Arguments&) {
        return app.session_->options.*kOption;
    }

    // Makes the whole table entry for a flag, both reading and setting. Calculation cannot use it,
    // because its new value must be checked and may start a calculation.
    template <auto kOption>
    static Member Switch(std::string_view name) {
        return {{name}, Option<kOption>, [](Application& app, const Arguments& a) {
                    app.session_->options.*kOption = a.Flag(kNewValue);
                }};
    }

    // The same for a number that belongs to the window. Setting it only stores it.
    template <auto kMeasure>
    static Member Measure(std::string_view name) {
        return {{name},
                [](Application& app, const Arguments&) {
                    return Variant(app.session_->window.*kMeasure);
                },
                [](Application& app, const Arguments& a) {
                    app.session_->window.*kMeasure = a.Number(kNewValue);
                }};
    }

    static Variant Projects(Application& app, const Arguments&) {
        // There is one project at most, so the index is ignored. The lambda holds its own pointer
        // to the session, so the collection stays usable after the Application object is gone.
        const auto item = [session = app.session_](std::size_t) {
            return MakeProject(ProjectRef(session));
        };
        return MakeCollection("Projects", app.session_->traffic,
                              {app.session_->HasProject() ? 1U : 0U, item});
    }

    static Variant FileOpenEx(Application& app, const Arguments& a) {
        CheckFlags(a, {"ReadOnly"});
        // Cannot be run through Command, which needs a Document, while this may open the first
        // one. The check for editing is therefore made here, before the file is touched.
        app.session_->RefuseWhileEditing();
        app.session_->OpenFile(a.Text("Name"));
        return true;
    }

    static void SetCalculation(Application& app, const Arguments& a) {
        const std::int32_t mode = a.Integer(kNewValue);
        if (mode != kManual && mode != kAutomatic) {
            throw NoSuch("calculation mode", std::to_string(mode));
        }
        // Calculates before the mode is stored, so if that throws, the old mode stays. Setting
        // automatic again calculates again, and without a project only the mode changes.
        if (mode == kAutomatic && app.session_->HasProject()) {
            app.session_->Active()->CalculateAll();
        }
        app.session_->options.calculation = mode;
    }

    static Variant OptionsView(Application& app, const Arguments& a) {
        constexpr std::int32_t kDateOnly = 1;
        app.session_->RefuseWhileEditing();
        a.Text("DefaultView", "");
        // Only format 1 is accepted, and it takes the weekday out of dates; nothing in this
        // handler puts it back. Without DateFormat the options stay as they are.
        if (a.Has("DateFormat")) {
            RefuseUnless(a.Integer("DateFormat") == kDateOnly, "DateFormat");
            app.session_->options.weekday_in_dates = false;
        }
        return true;
    }

    static Variant Find(Application& app, const Arguments& a) {
        RefuseUnless(!a.Flag("MatchCase", false), "MatchCase");
        Document& document = app.session_->ForCommand();
        // The condition is built from the same parts as one in FilterEdit, so Field, Test and
        // Value are read alike in both. The handler stands apart from the commands because it
        // answers the result of the search.
        const Condition condition(document.FieldNamed(a.Text("Field")), a.Text("Test"),
                                  a.Value("Value"), document.GetNotation());
        return document.GetView().Find(condition, a.Flag("Next", true));
    }

    static Variant FieldConstant(Application& app, const Arguments& a) {
        constexpr std::int32_t kTaskFields = 0;
        RefuseUnless(a.Integer("FieldType", kTaskFields) == kTaskFields, "FieldType");
        // The aliases go into the lookup, so a field can be asked for by the name a user gave it.
        return FieldNamed(a.Text("FieldName"), app.session_->Settings().aliases).id;
    }

    static Variant CustomFieldGetName(Application& app, const Arguments& a) {
        const std::map<FieldId, std::string>& aliases = app.session_->Settings().aliases;
        const auto alias = aliases.find(FieldWithId(a.Integer("FieldID")).id);
        // A field without an alias answers empty text, not its built-in name.
        return alias == aliases.end() ? "" : alias->second;
    }

    static Variant DurationFormat(Application& app, const Arguments& a) {
        const Unit unit = app.session_->Settings().duration_unit;
        // The project's duration unit has two uses: its code is the default for Units, and
        // ReadSpan gets it below to read the duration.
        const std::int32_t code = a.Integer("Units", SpanFormat{unit}.Code());
        const std::optional<SpanFormat> format = SpanFormat::FromCode(code);
        if (!format) throw NoSuch("unit", std::to_string(code));
        const Notation notation = app.session_->GetNotation();
        // Only the amount is taken from what was read, so the format shown comes from Units and
        // not from the way the duration was written.
        return notation.Show({notation.ReadSpan(a.Value("Duration"), unit).amount, *format});
    }

    // Shared with the objects made from it, so the session lasts as long as the longest-lived of
    // them.
    std::shared_ptr<Session> session_;
};

}  // namespace

// Applications made from the same session see each other's changes to options, window and project.
ObjectRef MakeApplication(std::shared_ptr<Session> session) {
    return std::make_shared<Application>(std::move(session));
}

}  // namespace keldrin::standin::project
