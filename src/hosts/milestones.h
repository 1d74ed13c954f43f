// Typed view of Milestones Professional while it draws charts, and the holder of one event's
// reference to it. Each function is one late-bound call, unless it says otherwise, and throws Error
// when the program refuses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/late_bound.h"

namespace keldrin {

// Lines, and the symbols of a line, are numbered from 1.
struct SymbolPlace {
    int line = 0;
    int symbol = 0;
};

// The symbol at one place of the open chart. It must not outlive its MilestonesApp.
class ChartSymbol {
public:
    static constexpr int kVerticalSlots = 5;

    ChartSymbol(const LateBound& chart, SymbolPlace place) : chart_(chart), place_(place) {}

    // A date, or a text that reads as one.
    Variant GetDate() const;
    std::string Text() const;
    void SetDate(std::string_view date) const;
    void SetText(std::string_view text) const;
    void SetTextPosition(int position) const;
    void SetNotes(std::string_view notes) const;
    void SetTag(std::string_view tag) const;
    void SetHyperlink(std::string_view path) const;

    // Connectors start at this symbol, each in a slot of its own. Type 0 is none.
    void SetHorizontalConnectorType(int slot, int type) const;
    void SetHorizontalConnection(int slot, int symbol) const;
    void SetVerticalConnectorType(int slot, int type) const;
    void SetVerticalConnectionLine(int slot, int line) const;
    void SetVerticalConnectionSymbol(int slot, int symbol) const;
    // Two calls: the line, then the symbol.
    void SetVerticalConnection(int slot, SymbolPlace target) const;

private:
    Variant Get(std::string_view property, std::optional<int> index = {}) const;
    void Set(std::string_view property, const Variant& value, std::optional<int> index = {}) const;

    const LateBound& chart_;
    SymbolPlace place_;
};

class MilestonesApp {
public:
    static constexpr std::string_view kProgId = "Milestones";

    explicit MilestonesApp(ObjectRef application) : object_(std::move(application), kProgId) {}

    void Use20Columns() const;
    // Starts a new document, on which every later call works.
    void Template(std::string_view path) const;
    void Save(std::string_view path) const;
    void Close() const;
    void CloseUnsaved() const;
    void Activate() const;
    // The document stays open for the user when the reference is released.
    void KeepScheduleOpen() const;

    void SetLinesPerPage(int count) const;
    void SetTitle1(std::string_view text) const;
    void SetTitle2(std::string_view text) const;
    void SetTitle3(std::string_view text) const;
    void SetCurrentDate(std::string_view date) const;

    void PutCell(int line, int column, const Variant& value) const;
    std::string ColumnTag(int column) const;
    // A number, or a text that reads as one.
    Variant ColumnWidth(int column) const;
    void SetColumnWidth(int column, double width) const;
    void SetColumnHeading(int column, std::string_view heading) const;
    void HideColumn(int column) const;

    int GetNumberOfLines() const;
    int GetNumberOfSymbolsInLine(int line) const;
    // Adds the symbol after the line's others. `date` is a date or its text.
    void AddSymbol(int line, const Variant& date, int type) const;
    // Makes no call.
    ChartSymbol Symbol(SymbolPlace place) const { return {object_, place}; }
    // Renumbers the line's symbols in date order.
    void SortSymbols(int line) const;
    void SetPercentComplete(int line, double percent) const;

    void SetLegendText(int entry, std::string_view text, std::string_view second_text) const;
    void SetLegendSymbology(int entry, int start_type, int connector_type, int finish_type) const;

    // A date, or a text that reads as one.
    Variant GetEndDate() const;
    void SetStartDate(Date date) const;
    void SetEndDate(Date date) const;

private:
    LateBound object_;
};

class MilestonesLink {
public:
    explicit MilestonesLink(Automation& automation) : automation_(automation) {}

    bool IsHeld() const { return MilesApp.has_value(); }
    // The chart object, created when none is held. Throws when it cannot be.
    const MilestonesApp& App();
    void Release() { MilesApp.reset(); }

private:
    Automation& automation_;
    std::optional<MilestonesApp> MilesApp;
};

}  // namespace keldrin
