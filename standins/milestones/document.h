// A chart document as plain data. A template is a document too: one with columns and styles, and as
// yet nothing on its lines. Lines, symbols, columns, types and slots are numbered from 1.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/date.h"
#include "standins/milestones/drawing.h"

namespace keldrin::standin::milestones {

// The largest number of any kind that a document may hold.
inline constexpr int kLargestNumber = 32767;

struct Column {
    int number = 0;
    std::string tag;
    std::string heading;
    std::string second_heading;
    double width = 1;  // inches
    Align align = Align::Left;
    bool hidden = false;
};

// The first three have no mark of their own: they are the ends of a bar, and its filling.
enum class Shape { Start, Finish, Progress, Diamond, Ring, Triangle };

struct SymbolStyle {
    Shape shape = Shape::Diamond;
    Color color = kInk;
    bool dated = false;   // its text is bold, and its date stands beside it and in the legend
    std::string caption;  // goes before the date beside it
};

enum class Stroke { Bar, MarkedBar, Dashes };

// The look of a horizontal connector.
struct BarStyle {
    Stroke stroke = Stroke::Bar;
    Color color = kInk;
};

struct Connector {
    int type = 0;
    int line = 0;  // of a vertical connector only
    int symbol = 0;

    bool IsDrawn() const { return type != 0 && symbol != 0; }
    bool operator==(const Connector&) const = default;
};

struct Symbol {
    int type = 0;
    Date date;
    std::string text;
    int text_position = 0;
    std::string notes;
    std::string tag;
    std::string hyperlink;
    std::map<int, Connector> horizontal;  // both by slot
    std::map<int, Connector> vertical;
};

struct Line {
    std::map<int, std::string> cells;  // by column
    std::vector<Symbol> symbols;
    // Without it, a bar is filled up to the current date.
    std::optional<double> percent_complete;
    std::optional<Color> color;
};

struct LegendEntry {
    std::string text;
    std::string second_text;
    int start_symbol = 0;
    int connector = 0;
    int finish_symbol = 0;
};

struct Document {
    // These throw Error when the document has no such thing.
    const Symbol& SymbolAt(int line, int symbol) const;
    Symbol& SymbolAt(int line, int symbol);
    const SymbolStyle& StyleOfSymbol(int type) const;
    const BarStyle& StyleOfBar(int type) const;
    Color ColorOfLink(int type) const;

    // Throws Error when something refers to what the document lacks, so that it cannot be painted.
    void Check() const;

    std::string title1;
    std::string title2;
    std::string title3;
    int lines_per_page = 20;
    // Both in points, and the most that is used: a crowded page takes less.
    double line_height = 24;
    double font_size = 9;

    bool time_scale = false;  // without it the document is a table, and shows no symbols
    Date start_date = MakeDate(2000, 1, 1);
    Date end_date = MakeDate(2000, 12, 31);
    std::optional<Date> current_date;

    std::vector<Column> columns;  // from left to right
    std::map<int, SymbolStyle> symbol_types;
    std::map<int, BarStyle> horizontal_connector_types;
    std::map<int, Color> vertical_connector_types;
    std::map<int, LegendEntry> legend;
    std::vector<Line> lines;
};

}  // namespace keldrin::standin::milestones
