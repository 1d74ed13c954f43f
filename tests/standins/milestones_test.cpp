#include "standins/milestones/milestones.h"

#include <gmock/gmock.h>

#include "hosts/milestones.h"
#include "standins/milestones/document_json.h"
#include "tests/support/file_names.h"
#include "tests/support/test_platform.h"

namespace keldrin::standin::milestones {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

// The platform is a base class, so its files and regional settings exist before the program member
// that refers to them. The members below are initialised in the order declared: program, then
// object, then chart.
class MilestonesTest : public testing::Test, protected test::TestPlatform {
protected:
    MilestonesTest() {
        files.AddSourceFile("C:\\Keldrin.MTP", "samples/templates/Keldrin.MTP");
        // The folder name contains a dot. A picture path cut at the first dot instead of the last
        // would become C:\Out.svg, outside the folder that Saved lists.
        files.AddFolder("C:\\Out.dir");
        automation.classes["Milestones"] = [this] { return NewMilestonesApplication(program); };
        chart.Template("C:\\Keldrin.MTP");
    }

    // Gives each line one symbol, dated with the line's number as the day of June 2000, so count
    // must not exceed 30. The texts Step 1, Step 2 and so on show which lines a page contains.
    void AddMilestones(int count) const {
        for (int line = 1; line <= count; ++line) {
            chart.AddSymbol(line, MakeDate(2000, 6, line), 11);
            chart.Symbol({line, 1}).SetText("Step " + std::to_string(line));
        }
    }

    std::vector<std::string> Saved() const { return test::FileNames(files, "C:\\Out.dir", "*"); }

    // Keeps just the text items of the drawing and drops the previous page first, so copied
    // describes the latest copy alone.
    void Copy(const Drawing& page) {
        copied.clear();
        for (const auto& item : page.items) {
            if (const auto* text = std::get_if<Text>(&item)) copied.push_back(text->text);
        }
    }

    std::vector<std::string> copied;  // the texts on the clipboard
    std::shared_ptr<Milestones> program =
        std::make_shared<Milestones>(files, regional, [this](const Drawing& page) { Copy(page); });
    ObjectRef object = NewMilestonesApplication(program);
    MilestonesApp chart{object};
};

TEST_F(MilestonesTest, SavesAPictureOfEachPageAndRemovesThoseOfALongerChart) {
    AddMilestones(5);
    // Five lines at two per page make three pages. The first picture has no page number, and the
    // others are called p2 and p3.
    chart.SetLinesPerPage(2);
    chart.Save("C:\\Out.dir\\A.mlf");
    EXPECT_THAT(Saved(), UnorderedElementsAre("A.mlf", "A.svg", "A p2.svg", "A p3.svg"));

    // All five lines now fit on one page. Saving under the same name must delete the two pictures
    // that no longer have a page.
    chart.SetLinesPerPage(5);
    chart.Save("C:\\Out.dir\\A.mlf");
    EXPECT_THAT(Saved(), UnorderedElementsAre("A.mlf", "A.svg"));
}

TEST_F(MilestonesTest, OpensASavedChartAndCopiesItsPages) {
    AddMilestones(3);
    chart.SetLinesPerPage(2);
    chart.Save("C:\\Out.dir\\A.mlf");
    const std::string json = files.Read("C:\\Out.dir\\A.mlf");
    // Reading the file and writing it again must give the same text, so no property is lost or
    // changed on the way.
    EXPECT_EQ(DocumentJson(ParseDocument(json)), json);

    const LateBound saved(automation.OpenDocument("C:\\Out.dir\\A.mlf", "Milestones"), "Chart");
    EXPECT_EQ(saved.Call("GetNumberOfPages").ToInteger(), 2);
    saved.Call("setcurrentpage", {Int16ByRef{2}});
    saved.Call("copymetafiletoclipboard");
    EXPECT_THAT(copied, testing::IsSupersetOf({"Step 3", "Page 2 of 2"}));
    EXPECT_THAT(copied, Not(Contains("Step 2")));
    EXPECT_THROW(saved.Call("setcurrentpage", {Int16ByRef{3}}), Error);
}

// The first symbol gets connectors before the second exists, and its horizontal connection already
// points to symbol 2. The new symbol must not take over any of these settings, so each of its
// slots has to read 0.
TEST_F(MilestonesTest, AddsSymbolsWithoutConnectorsAndShowsEveryCell) {
    chart.AddSymbol(1, MakeDate(2000, 6, 1), 1);
    const ChartSymbol first = chart.Symbol({1, 1});
    first.SetHorizontalConnectorType(1, 1);
    first.SetHorizontalConnection(1, 2);
    first.SetVerticalConnectorType(1, 1);
    chart.AddSymbol(1, MakeDate(2000, 6, 9), 2);
    const LateBound raw(object, "Chart");
    for (int slot = 1; slot <= ChartSymbol::kVerticalSlots; ++slot) {
        EXPECT_EQ(raw.Call("GetSymbolProperty", {1, 2, "VerticalConnectorType", slot}), Variant(0));
        // Horizontal connectors have two slots, fewer than the vertical ones, so the shared loop
        // stops asking for them after slot 2.
        if (slot > 2) continue;
        EXPECT_EQ(raw.Call("GetSymbolProperty", {1, 2, "HorizontalConnectorType", slot}),
                  Variant(0));
    }

    // Beside a symbol without a tag, and on a line without symbols.
    chart.PutCell(1, 1, "Beside");
    chart.AddSymbol(3, MakeDate(2000, 6, 5), 19);
    chart.PutCell(3, 1, "Untagged");
    chart.PutCell(5, 2, "Alone");
    // The cell texts are looked for in the saved picture, because the point is that they are drawn
    // and not merely stored.
    chart.Save("C:\\Out.dir\\A.mlf");
    const std::string picture = files.Read("C:\\Out.dir\\A.svg");
    for (const char* cell : {"Beside", "Untagged", "Alone"}) {
        EXPECT_THAT(picture, testing::HasSubstr(cell));
    }
}

TEST_F(MilestonesTest, RefusesWhatTheProgramWould) {
    AddMilestones(1);
    // The rows rely on a chart that has one line with one symbol, so {1, 2} and {2, 1} address
    // symbols that do not exist. Several values lie just past a limit: symbol type 20, while 19 is
    // accepted in the test above, and 101 percent.
    const std::vector<std::pair<std::string, LateBound::Arguments>> calls{
        {"Template", {"C:\\Missing.MTP"}},
        {"Save", {"C:\\Missing\\A.mlf"}},
        {"Close", {"Perhaps"}},
        {"AddSymbol", {1, "no date", 11}},
        {"AddSymbol", {1, "1/5/2026", 20}},
        {"AddSymbol", {0, "1/5/2026", 11}},
        {"GetSymbolProperty", {1, 2, "Date"}},
        {"GetSymbolProperty", {2, 1, "Date"}},
        {"GetSymbolProperty", {1, 1, "Colour"}},
        {"GetSymbolProperty", {1, 1, "SymbolText"}},
        {"SetSymbolProperty", {1, 1, "SymbolTag", "Path 1", 1}},
        {"SetSymbolProperty", {1, 1, "VerticalConnectorType", 1, 6}},
        {"SetSymbolProperty", {1, 1, "VerticalConnectorType", "1", 1}},
        {"GetColumnProperty", {11, "ColumnTag"}},  // before Use20Columns
        {"GetColumnProperty", {1, "Colour"}},
        {"SetColumnProperty", {1, "Hidden", "Maybe"}},
        {"PutCell", {1, 9, "text"}},
        {"SetLinesPerPage", {0}},
        {"SetPercentComplete", {1, 101}},
        {"SetStartDate", {MakeDate(2026, 1, 5)}},  // after the end
    };
    const LateBound raw(object, "Chart");
    for (int row = 0; const auto& [member, arguments] : calls) {
        EXPECT_THROW(raw.Call(member, arguments), Error) << member << " in row " << row;
        ++row;
    }

    // A connection to a missing symbol is accepted when it is set, since the symbol may still be
    // added, and is refused on saving. The check has to come before the first file is written,
    // because the folder must stay empty.
    chart.Symbol({1, 1}).SetVerticalConnectorType(1, 1);
    chart.Symbol({1, 1}).SetVerticalConnection(1, {2, 1});
    EXPECT_THROW(chart.Save("C:\\Out.dir\\A.mlf"), Error);
    EXPECT_THAT(Saved(), ElementsAre());
    chart.Close();
    EXPECT_THROW(chart.SetTitle1("Closed"), Error);
}

TEST(ParseDocument, RefusesMalformedFiles) {
    // Some entries are valid JSON with an impossible meaning. 4294967297 is 2^32 + 1 and would
    // become a valid 1 if cut to 32 bits; the long row of brackets would exhaust the stack of a
    // parser that recurses without a limit; the last entry connects to symbol 2 on a line that has
    // one symbol.
    const std::vector<std::string> files{
        "",
        "[]",
        R"({"title1": "cut)",
        std::string(100'000, '['),
        R"({"titel1": "misspelt"})",
        R"({"title1": 1})",
        R"({"lines_per_page": 0})",
        R"({"lines_per_page": 1e300})",
        R"({"lines_per_page": 4294967297})",
        R"({"font_size": -1})",
        R"({"start_date": "2000-02-30"})",
        R"({"start_date": "2026-01-01"})",
        R"({"columns": [{"align": "justified"}]})",
        R"({"vertical_connector_types": {"1": "red"}})",
        R"({"legend": {"first": {}}})",
        R"({"legend": {"1": {"connector": 1}}})",
        R"({"lines": [{"symbols": [{"type": 1}]}]})",
        R"({"symbol_types": {"1": {}}, "horizontal_connector_types": {"1": {}}, "lines":
            [{"symbols": [{"type": 1, "horizontal": {"1": {"type": 1, "symbol": 2}}}]}]})",
    };
    for (const std::string& file : files) {
        // The error number matters as well as the throw, so a failure of another kind does not
        // pass. The message is cut to 80 characters because one input has 100,000.
        EXPECT_THAT([&] { ParseDocument(file); }, testing::Throws<Error>(testing::Property(
                                                      &Error::Number, errors::kBadFileFormat)))
            << file.substr(0, 80);
    }
}

}  // namespace
}  // namespace keldrin::standin::milestones
