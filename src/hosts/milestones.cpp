/*
 * Passes typed calls on to the Milestones automation object by method name. Numbers of lines,
 * symbols, columns, slots and types go through ToInt16 first, while dates, widths and percentages
 * go as they are. ChartSymbol funnels its properties through one Get and one Set, which put the
 * symbol's place in front of the property name. MilestonesLink creates the application on first
 * use and keeps it until it is released.
 */
#include "hosts/milestones.h"

namespace keldrin {

Variant ChartSymbol::GetDate() const {
    return Get("Date");
}

// Index 1 is the one SetText writes, so the two see the same text.
std::string ChartSymbol::Text() const {
    return Get("SymbolText", 1).ToText();
}

void ChartSymbol::SetDate(std::string_view date) const {
    Set("Date", date);
}

void ChartSymbol::SetText(std::string_view text) const {
    Set("SymbolText", text, 1);
}

// No index is passed here: unlike the text itself, the position is set once for the symbol.
void ChartSymbol::SetTextPosition(int position) const {
    Set("SymbolTextPosition", ToInt16(position));
}

void ChartSymbol::SetNotes(std::string_view notes) const {
    Set("SymbolNotes", notes);
}

void ChartSymbol::SetTag(std::string_view tag) const {
    Set("SymbolTag", tag);
}

void ChartSymbol::SetHyperlink(std::string_view path) const {
    Set("SymbolHyperlink", path);
}

// The slot goes in as the property's index, so a connector's type and its target belong together
// only when both are set with the same slot.
void ChartSymbol::SetHorizontalConnectorType(int slot, int type) const {
    Set("HorizontalConnectorType", ToInt16(type), slot);
}

// The target is given by symbol number alone, with no line, where a vertical connection needs
// both.
void ChartSymbol::SetHorizontalConnection(int slot, int symbol) const {
    Set("HorizontalConnection", ToInt16(symbol), slot);
}

void ChartSymbol::SetVerticalConnectorType(int slot, int type) const {
    Set("VerticalConnectorType", ToInt16(type), slot);
}

void ChartSymbol::SetVerticalConnectionLine(int slot, int line) const {
    Set("VerticalConnectionLineIndex", ToInt16(line), slot);
}

void ChartSymbol::SetVerticalConnectionSymbol(int slot, int symbol) const {
    Set("VerticalConnectionSymbolIndex", ToInt16(symbol), slot);
}

// With slot 2 and target {5, 3} this sets VerticalConnectionLineIndex to 5 and then
// VerticalConnectionSymbolIndex to 3, both at index 2. If the second call throws, the line has
// already been changed.
void ChartSymbol::SetVerticalConnection(int slot, SymbolPlace target) const {
    SetVerticalConnectionLine(slot, target.line);
    SetVerticalConnectionSymbol(slot, target.symbol);
}

// The arguments are line, symbol, property and, last, the index. Without an index the argument is
// left out altogether rather than sent as 0. The place is sent anew with each call, so this object
// follows the number, not the symbol: after SortSymbols the same place may hold another one.
Variant ChartSymbol::Get(std::string_view property, std::optional<int> index) const {
    LateBound::Arguments arguments{ToInt16(place_.line), ToInt16(place_.symbol), property};
    if (index) arguments.emplace_back(ToInt16(*index));
    return chart_.Call("GetSymbolProperty", arguments);
}

void ChartSymbol::Set(std::string_view property, const Variant& value,
                      std::optional<int> index) const {
    LateBound::Arguments arguments{ToInt16(place_.line), ToInt16(place_.symbol), property, value};
    if (index) arguments.emplace_back(ToInt16(*index));
    chart_.Call("SetSymbolProperty", arguments);
}

void MilestonesApp::Use20Columns() const {
    object_.Call("Use20Columns");
}

void MilestonesApp::Template(std::string_view path) const {
    object_.Call("Template", {path});
}

void MilestonesApp::Save(std::string_view path) const {
    object_.Call("Save", {path});
}

void MilestonesApp::Close() const {
    object_.Call("Close");
}

// The same method as Close, told by its argument to drop the changes.
void MilestonesApp::CloseUnsaved() const {
    object_.Call("Close", {"NoSave"});
}

void MilestonesApp::Activate() const {
    object_.Call("Activate");
}

void MilestonesApp::KeepScheduleOpen() const {
    object_.Call("KeepScheduleOpen");
}

void MilestonesApp::SetLinesPerPage(int count) const {
    object_.Call("SetLinesPerPage", {ToInt16(count)});
}

void MilestonesApp::SetTitle1(std::string_view text) const {
    object_.Call("SetTitle1", {text});
}

void MilestonesApp::SetTitle2(std::string_view text) const {
    object_.Call("SetTitle2", {text});
}

void MilestonesApp::SetTitle3(std::string_view text) const {
    object_.Call("SetTitle3", {text});
}

void MilestonesApp::SetCurrentDate(std::string_view date) const {
    object_.Call("SetCurrentDate", {date});
}

void MilestonesApp::PutCell(int line, int column, const Variant& value) const {
    object_.Call("PutCell", {ToInt16(line), ToInt16(column), value});
}

std::string MilestonesApp::ColumnTag(int column) const {
    return object_.Call("GetColumnProperty", {ToInt16(column), "ColumnTag"}).ToText();
}

// Handed back unconverted because the reply may be a number or a text; the caller has to convert
// it before passing it to SetColumnWidth.
Variant MilestonesApp::ColumnWidth(int column) const {
    return object_.Call("GetColumnProperty", {ToInt16(column), "Width"});
}

void MilestonesApp::SetColumnWidth(int column, double width) const {
    object_.Call("SetColumnProperty", {ToInt16(column), "Width", width});
}

// Writes the first heading line and leaves any others as they are.
void MilestonesApp::SetColumnHeading(int column, std::string_view heading) const {
    object_.Call("SetColumnProperty", {ToInt16(column), "ColumnHeadingLine1", heading});
}

// This property takes the text "Yes", not a boolean.
void MilestonesApp::HideColumn(int column) const {
    object_.Call("SetColumnProperty", {ToInt16(column), "Hidden", "Yes"});
}

int MilestonesApp::GetNumberOfLines() const {
    return object_.Call("GetNumberOfLines").ToInteger();
}

// Symbols are numbered from 1, so right after AddSymbol this count is also the number of the new
// symbol, until SortSymbols renumbers the line.
int MilestonesApp::GetNumberOfSymbolsInLine(int line) const {
    return object_.Call("GetNumberOfSymbolsInLine", {ToInt16(line)}).ToInteger();
}

void MilestonesApp::AddSymbol(int line, const Variant& date, int type) const {
    object_.Call("AddSymbol", {ToInt16(line), date, ToInt16(type)});
}

void MilestonesApp::SortSymbols(int line) const {
    object_.Call("SortSymbols", {ToInt16(line)});
}

void MilestonesApp::SetPercentComplete(int line, double percent) const {
    object_.Call("SetPercentComplete", {ToInt16(line), percent});
}

void MilestonesApp::SetLegendText(int entry, std::string_view text,
                                  std::string_view second_text) const {
    object_.Call("SetLegendText", {ToInt16(entry), text, second_text});
}

// The order is start symbol, connector, finish symbol; all three are type numbers, so a swap would
// go unnoticed by the compiler.
void MilestonesApp::SetLegendSymbology(int entry, int start_type, int connector_type,
                                       int finish_type) const {
    object_.Call("SetLegendSymbology", {ToInt16(entry), ToInt16(start_type),
                                        ToInt16(connector_type), ToInt16(finish_type)});
}

Variant MilestonesApp::GetEndDate() const {
    return object_.Call("GetEndDate");
}

void MilestonesApp::SetStartDate(Date date) const {
    object_.Call("SetStartDate", {date});
}

void MilestonesApp::SetEndDate(Date date) const {
    object_.Call("SetEndDate", {date});
}

// If creation throws, nothing is held and the next call tries again. The reference points into
// this link, so it and each ChartSymbol made from it end with Release.
const MilestonesApp& MilestonesLink::App() {
    if (!IsHeld()) MilesApp.emplace(automation_.Create(MilestonesApp::kProgId));
    return *MilesApp;
}

}  // namespace keldrin
