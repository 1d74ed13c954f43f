/*
 * Answers a caller's calls on one document by name: a table pairs a callable name and its
 * parameters with a member function, which takes its arguments apart and reads or changes the
 * document in memory. Load or Template has to come first; before that, and again after Close, a
 * method that needs a document throws. Small helpers at the end of the class turn arguments into
 * the column, line, legend entry or symbol they name, and decide whether a missing one is created
 * or refused. Save and the clipboard copy build a Painter for that one call, so their pictures
 * show the changes made so far.
 */
#include "standins/milestones/milestones.h"

#include <algorithm>

#include "common/text.h"
#include "platform/error.h"
#include "standins/automation/served_object.h"
#include "standins/milestones/document_json.h"
#include "standins/milestones/painter.h"
#include "standins/milestones/svg.h"
#include "standins/milestones/symbol_properties.h"

namespace keldrin::standin {
namespace milestones {
namespace {

// The highest entry number a caller may name; entries count from 1.
constexpr int kLegendEntries = 20;

// The default argument is evaluated at the call, so the error carries the place that called
// Invalid and not a place in here.
Error Invalid(const std::string& what,
              std::source_location where = std::source_location::current()) {
    return {errors::kInvalidArgument, what, where};
}

// The bounds apply to the number as given, before it is rounded. As both are whole, rounding
// cannot carry a number that lies between them outside. The default least of 1 suits numbers that
// count from 1, such as lines; callers for which zero has a use pass 0.
int IntegerIn(const Arguments& arguments, std::string_view name, int least = 1,
              int most = kLargestNumber) {
    return RoundToInteger(arguments.NumberWithin(name, least, most));
}

// "GATE Master.svg" for the first page of "GATE Master.mlf", then "GATE Master p2.svg".
std::string PicturePath(std::string_view document_path, int page) {
    // Whichever of dot and backslash comes last decides. In "C:\v1.2\Plan" that is the backslash,
    // so the dot in the folder's name is not taken for the start of an extension and the path is
    // kept whole.
    const std::size_t dot = document_path.find_last_of(".\\");
    const bool has_extension = dot != std::string_view::npos && document_path[dot] == '.';
    return std::string(has_extension ? document_path.substr(0, dot) : document_path) +
           (page == 1 ? "" : " p" + std::to_string(page)) + ".svg";
}

class Application final : public ServedObject<Application>, public Loadable {
public:
    // The base is initialised before the members, so the traffic is read from the program before
    // the program is moved into its field.
    explicit Application(std::shared_ptr<Milestones> program)
        : ServedObject("Milestones", program->traffic), program_(std::move(program)) {}

    // The old document is replaced only after reading and parsing have succeeded, so an error from
    // either leaves it open. The page goes back to 1 because the new document may have fewer pages
    // than the one chosen before.
    void Load(std::string_view path) override {
        document_ = ParseDocument(program_->files.Read(path));
        page_ = 1;
    }

    // Built on the first call and then shared by the objects of this class, which works because
    // the entries hold functions and get the object as an argument. The parameter names are the
    // ones under which the methods ask for their arguments, so a name must change in both places
    // at once.
    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Use20Columns"}, Run<&Application::Use20Columns>},
            {{"Template", {"Path"}}, Run<&Application::Template>},
            {{"Save", {"Path"}}, Run<&Application::Save>},
            {{"Close", {Optional("Option")}}, Run<&Application::Close>},
            {{"Activate"}, Run<&Application::ShowToUser>},
            {{"KeepScheduleOpen"}, Run<&Application::ShowToUser>},

            {{"SetLinesPerPage", {"Count"}}, Run<&Application::SetLinesPerPage>},
            {{"SetTitle1", {"Text"}}, Run<&Application::SetTitle<&Document::title1>>},
            {{"SetTitle2", {"Text"}}, Run<&Application::SetTitle<&Document::title2>>},
            {{"SetTitle3", {"Text"}}, Run<&Application::SetTitle<&Document::title3>>},
            {{"SetCurrentDate", {"Date"}}, Run<&Application::SetCurrentDate>},
            {{"GetStartDate"}, Ask<&Application::GetDate<&Document::start_date>>},
            {{"GetEndDate"}, Ask<&Application::GetDate<&Document::end_date>>},
            {{"SetStartDate", {"Date"}}, Run<&Application::SetStartDate>},
            {{"SetEndDate", {"Date"}}, Run<&Application::SetEndDate>},
            {{"SetLegendText", {"Entry", "Text", "SecondText"}}, Run<&Application::SetLegendText>},
            {{"SetLegendSymbology", {"Entry", "Start", "Connector", "Finish"}},
             Run<&Application::SetLegendSymbology>},

            {{"PutCell", {"Line", "Column", "Value"}}, Run<&Application::PutCell>},
            {{"GetColumnProperty", {"Column", "Name"}}, Ask<&Application::GetColumnProperty>},
            {{"SetColumnProperty", {"Column", "Name", "Value"}},
             Run<&Application::SetColumnProperty>},

            {{"GetNumberOfLines"}, Ask<&Application::GetNumberOfLines>},
            {{"GetNumberOfSymbolsInLine", {"Line"}}, Ask<&Application::GetNumberOfSymbolsInLine>},
            {{"AddSymbol", {"Line", "Date", "Type"}}, Run<&Application::AddSymbol>},
            {{"GetSymbolProperty", {"Line", "Symbol", "Name", Optional("Index")}},
             Ask<&Application::GetSymbolProperty>},
            {{"SetSymbolProperty", {"Line", "Symbol", "Name", "Value", Optional("Index")}},
             Run<&Application::SetSymbolProperty>},
            {{"SortSymbols", {"Line"}}, Run<&Application::SortSymbols>},
            {{"SetPercentComplete", {"Line", "Percent"}}, Run<&Application::SetPercentComplete>},

            {{"GetNumberOfPages"}, Ask<&Application::GetNumberOfPages>},
            {{"SetCurrentPage", {"Page"}}, Run<&Application::SetCurrentPage>},
            {{"CopyMetafileToClipboard"}, Run<&Application::CopyMetafileToClipboard>},
        };
        return members;
    }

private:
    // Gives a member function without a result the plain signature that the table needs. The
    // method is a template argument, so the function made from it needs no stored state. Ask does
    // the same for methods that return a value.
    template <auto kMethod>
    static Variant Run(Application& self, const Arguments& arguments) {
        (self.*kMethod)(arguments);
        return {};
    }

    template <auto kMethod>
    static Variant Ask(Application& self, const Arguments& arguments) {
        return (self.*kMethod)(arguments);
    }

    // Documents.

    void Use20Columns(const Arguments&) { columns_ = 20; }
    // The path is not kept: Save asks for one of its own, so the template is not written over
    // unless the caller names it.
    void Template(const Arguments& arguments) { Load(arguments.Text("Path")); }
    // There is nothing to bring up, so the call to Open only makes this fail when no document is
    // open.
    void ShowToUser(const Arguments&) { Open(); }

    void Save(const Arguments& arguments) {
        const std::string path = arguments.Text("Path");
        Files& files = program_->files;
        // The painter checks the document and throws if it does not pass. Building it ahead of the
        // first write keeps such a failure from touching files already on the disk.
        const Painter painter(Open(), program_->regional);
        files.Write(path, DocumentJson(Open()));
        // Declared outside the loop because the clean-up goes on from it. With 3 pages the loop
        // ends at 4, so "Plan p4.svg" is the first picture to be removed, then "Plan p5.svg",
        // until a name is not found.
        int page = 1;
        for (; page <= PageCount(Open()); ++page) {
            files.Write(PicturePath(path, page), Svg(painter.Page(page)));
        }
        // An earlier document of this name may have had more pages.
        while (files.PathExists(PicturePath(path, page))) files.Remove(PicturePath(path, page++));
    }

    // NoSave is both the default and the one option accepted, so changes since the last Save are
    // dropped. With no document open, the reset does nothing.
    void Close(const Arguments& arguments) {
        if (!EqualsIgnoringCase(arguments.Text("Option", "NoSave"), "NoSave")) {
            throw Invalid("Unknown option for Close");
        }
        document_.reset();
    }

    // The page as a whole.

    void SetLinesPerPage(const Arguments& arguments) {
        Open().lines_per_page = IntegerIn(arguments, "Count");
    }

    // A pointer to the field is the template argument, so one function serves the three titles;
    // GetDate serves both dates in the same way.
    template <auto kTitle>
    void SetTitle(const Arguments& arguments) {
        Open().*kTitle = arguments.Text("Text");
    }

    void SetCurrentDate(const Arguments& arguments) {
        Open().current_date = DayIn(arguments, "Date");
    }

    template <auto kDate>
    Variant GetDate(const Arguments&) {
        return Open().*kDate;
    }

    // The new date is checked against the other end as it stands now, so the order of calls
    // matters. To move a range from January to March on to June to August, the end must be set
    // first: a start in June would come after the old end and be refused.
    void SetStartDate(const Arguments& arguments) {
        SetRange(DayIn(arguments, "Date"), Open().end_date);
    }

    void SetEndDate(const Arguments& arguments) {
        SetRange(Open().start_date, DayIn(arguments, "Date"));
    }

    // Both dates are compared before either is written, so a refused call leaves the range as it
    // was. Equal dates pass and give a range of one day.
    void SetRange(Date start, Date end) {
        if (start > end) throw Invalid("The start date would be after the end date");
        Open().start_date = start;
        Open().end_date = end;
    }

    void SetLegendText(const Arguments& arguments) {
        LegendEntry& entry = EntryIn(arguments);
        entry.text = arguments.Text("Text");
        entry.second_text = arguments.Text("SecondText");
    }

    void SetLegendSymbology(const Arguments& arguments) {
        LegendEntry& entry = EntryIn(arguments);
        // Zero is let through for these three numbers, unlike the type in AddSymbol, which starts
        // at 1.
        entry.start_symbol = IntegerIn(arguments, "Start", 0);
        entry.connector = IntegerIn(arguments, "Connector", 0);
        entry.finish_symbol = IntegerIn(arguments, "Finish", 0);
    }

    // Columns.

    void PutCell(const Arguments& arguments) {
        // The column and the text are taken before LineIn, which may add lines. A column that is
        // refused thus leaves the document without new, empty lines.
        const int column = ColumnIn(arguments).number;
        std::string text = arguments.Value("Value").ToText();
        LineIn(arguments).cells[column] = std::move(text);
    }

    // A column that the template leaves out may be asked about; it is blank.
    Variant GetColumnProperty(const Arguments& arguments) {
        // Null stands for a column that is missing from the document. A number outside the
        // permitted range is still an error.
        const Column* found = FindColumn(arguments);
        const Column column = found ? *found : Column{.width = 0};
        const std::string name = arguments.Text("Name");
        if (EqualsIgnoringCase(name, "ColumnTag")) return column.tag;
        if (EqualsIgnoringCase(name, "HeadingLine1")) return column.heading;
        if (EqualsIgnoringCase(name, "HeadingLine2")) return column.second_heading;
        if (EqualsIgnoringCase(name, "Width")) return column.width;
        throw Invalid("Unknown column property: " + name);
    }

    // Writing needs a column that exists, while reading does not. The first heading line also goes
    // by "ColumnHeadingLine1" here and by "HeadingLine1" in GetColumnProperty.
    void SetColumnProperty(const Arguments& arguments) {
        Column& column = ColumnIn(arguments);
        const std::string name = arguments.Text("Name");
        if (EqualsIgnoringCase(name, "ColumnHeadingLine1")) {
            column.heading = arguments.Text("Value");
        } else if (EqualsIgnoringCase(name, "Width")) {
            column.width = arguments.NumberWithin("Value", 0, kLargestNumber);
        } else if (EqualsIgnoringCase(name, "Hidden")) {
            // The answer is checked before the field is set, so a wrong word leaves the column as
            // it was.
            const std::string answer = AsciiLower(arguments.Text("Value"));
            if (answer != "yes" && answer != "no") throw Invalid("Hidden must be Yes or No");
            column.hidden = answer == "yes";
        } else {
            throw Invalid("Unknown column property: " + name);
        }
    }

    // Lines and symbols.

    Variant GetNumberOfLines(const Arguments&) {
        return static_cast<std::int32_t>(Open().lines.size());
    }

    Variant GetNumberOfSymbolsInLine(const Arguments& arguments) {
        const std::vector<Line>& lines = Open().lines;
        // Asking does not create a line, so this goes round LineIn. A number past the end gives an
        // index that fails the test below, and the answer is 0.
        const auto index = static_cast<std::size_t>(IntegerIn(arguments, "Line") - 1);
        return static_cast<std::int32_t>(index < lines.size() ? lines[index].symbols.size() : 0);
    }

    // The symbol goes to the end of its line whatever its date, so its number is the new count of
    // symbols there until SortSymbols is called.
    void AddSymbol(const Arguments& arguments) {
        Symbol symbol{.type = IntegerIn(arguments, "Type"), .date = DayIn(arguments, "Date")};
        // The result is not used. The call stands before LineIn, so that if it throws, no line has
        // been added.
        Open().StyleOfSymbol(symbol.type);
        // It has no connector in any slot until one is set.
        LineIn(arguments).symbols.push_back(std::move(symbol));
    }

    Variant GetSymbolProperty(const Arguments& arguments) {
        // PropertyIn yields a pointer into the document whose type depends on the property; visit
        // makes a Variant from whichever type it is.
        return std::visit([](const auto* value) { return Variant(*value); }, PropertyIn(arguments));
    }

    void SetSymbolProperty(const Arguments& arguments) {
        // The type of the pointer decides how the value is read: as text, as a whole number from
        // 0, or as a date. In the last branch std::get would throw if a further type were added to
        // the variant without a branch of its own.
        const SymbolProperty property = PropertyIn(arguments);
        if (auto* const* text = std::get_if<std::string*>(&property)) {
            **text = arguments.Text("Value");
        } else if (auto* const* number = std::get_if<int*>(&property)) {
            **number = IntegerIn(arguments, "Value", 0);
        } else {
            *std::get<Date*>(property) = DayIn(arguments, "Value");
        }
    }

    // Symbols of one date keep their order. Dates of 5, 3 and 5 May become 3, 5 and 5 May: the
    // second symbol is now number 1 and the first is number 2, so numbers that a caller noted
    // earlier may name other symbols.
    void SortSymbols(const Arguments& arguments) {
        std::ranges::stable_sort(LineIn(arguments).symbols, {}, &Symbol::date);
    }

    void SetPercentComplete(const Arguments& arguments) {
        // Fractions are kept. Once set, the percentage takes precedence over the current date when
        // the painter decides how much of a bar is done.
        LineIn(arguments).percent_complete = arguments.NumberWithin("Percent", 0, 100);
    }

    // Pages.

    Variant GetNumberOfPages(const Arguments&) { return PageCount(Open()); }

    void SetCurrentPage(const Arguments& arguments) {
        page_ = IntegerIn(arguments, "Page", 1, PageCount(Open()));
    }

    void CopyMetafileToClipboard(const Arguments&) {
        // The page was checked against the count when it was set, but the document may have
        // changed since. If page 3 was chosen and 2 pages are left, page 2 is copied, while the
        // choice itself stays at 3.
        const int page = std::min(page_, PageCount(Open()));
        program_->write_clipboard(Painter(Open(), program_->regional).Page(page));
    }

    // What the arguments name.

    Document& Open() {
        // The reference returned is good until the next Load, Template or Close.
        if (!document_) throw Error(errors::kApplicationDefined, "No document is open");
        return *document_;
    }

    // A line comes into being when something is first put on it.
    Line& LineIn(const Arguments& arguments) {
        std::vector<Line>& lines = Open().lines;
        const auto number = static_cast<std::size_t>(IntegerIn(arguments, "Line"));
        if (lines.size() < number) lines.resize(number);
        return lines[number - 1];
    }

    // Columns are searched by their own number, not by their place in the vector, as the document
    // may leave some out. The pointer is into the document.
    Column* FindColumn(const Arguments& arguments) {
        std::vector<Column>& columns = Open().columns;
        const int number = IntegerIn(arguments, "Column", 1, columns_);
        const auto found = std::ranges::find(columns, number, &Column::number);
        return found == columns.end() ? nullptr : &*found;
    }

    Column& ColumnIn(const Arguments& arguments) {
        if (Column* column = FindColumn(arguments)) return *column;
        throw Invalid("The template has no column " + arguments.Value("Column").ToText());
    }

    LegendEntry& EntryIn(const Arguments& arguments) {
        return Open().legend[IntegerIn(arguments, "Entry", 1, kLegendEntries)];
    }

    // This does not go through LineIn, so asking for a property adds no line. An absent index is
    // passed on as nullopt, which keeps it apart from any number a caller could give.
    SymbolProperty PropertyIn(const Arguments& arguments) {
        return PropertyOf(
            Open().SymbolAt(arguments.Integer("Line"), arguments.Integer("Symbol")),
            arguments.Text("Name"),
            arguments.Has("Index") ? std::optional(arguments.Integer("Index")) : std::nullopt);
    }

    // A date, or a text that reads as one.
    Date DayIn(const Arguments& arguments, std::string_view name) const {
        const Variant& value = arguments.Value(name);
        const auto* text = value.If<std::string>();
        // Text is read by the regional settings of the installation; other values are converted by
        // the variant itself.
        const std::optional<Date> date =
            text ? program_->regional.ParseDate(*text) : value.ToDate();
        // These are the limits of an Automation date. The upper one is exclusive, so that any time
        // on 31 December 9999 still passes.
        if (!date || *date < MakeDate(100, 1, 1) || *date >= MakeDate(10000, 1, 1)) {
            throw Error(errors::kTypeMismatch,
                        "Type mismatch: " + std::string(name) + " must be a date");
        }
        return DayOf(*date);
    }

    // Shared, so the installation lasts as long as this object. The files and regional settings
    // inside it are references, and whoever made them must keep them alive as long.
    std::shared_ptr<Milestones> program_;
    std::optional<Document> document_;
    // The highest column number a caller may name. Use20Columns raises it for the rest of the
    // object's life, as neither Load nor Close sets it back.
    int columns_ = 10;
    int page_ = 1;
};

}  // namespace
}  // namespace milestones

// The program must not be null, as the constructor reads its traffic at once.
ObjectRef NewMilestonesApplication(std::shared_ptr<Milestones> program) {
    return std::make_shared<milestones::Application>(std::move(program));
}

}  // namespace keldrin::standin
