#include "standins/milestones/document_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/plain_number.h"

namespace keldrin::standin::milestones {
namespace {

using Json = nlohmann::json;

// Each calls `member` with the key and the place of every member of its structure.

void Describe(const Column*, auto member) {
    member("number", &Column::number);
    member("tag", &Column::tag);
    member("heading", &Column::heading);
    member("second_heading", &Column::second_heading);
    member("width", &Column::width);
    member("align", &Column::align);
    member("hidden", &Column::hidden);
}

void Describe(const SymbolStyle*, auto member) {
    member("shape", &SymbolStyle::shape);
    member("color", &SymbolStyle::color);
    member("dated", &SymbolStyle::dated);
    member("caption", &SymbolStyle::caption);
}

void Describe(const BarStyle*, auto member) {
    member("stroke", &BarStyle::stroke);
    member("color", &BarStyle::color);
}

void Describe(const Connector*, auto member) {
    member("type", &Connector::type);
    member("line", &Connector::line);
    member("symbol", &Connector::symbol);
}

void Describe(const Symbol*, auto member) {
    member("type", &Symbol::type);
    member("date", &Symbol::date);
    member("text", &Symbol::text);
    member("text_position", &Symbol::text_position);
    member("notes", &Symbol::notes);
    member("tag", &Symbol::tag);
    member("hyperlink", &Symbol::hyperlink);
    member("horizontal", &Symbol::horizontal);
    member("vertical", &Symbol::vertical);
}

void Describe(const Line*, auto member) {
    member("cells", &Line::cells);
    member("symbols", &Line::symbols);
    member("percent_complete", &Line::percent_complete);
    member("color", &Line::color);
}

void Describe(const LegendEntry*, auto member) {
    member("text", &LegendEntry::text);
    member("second_text", &LegendEntry::second_text);
    member("start_symbol", &LegendEntry::start_symbol);
    member("connector", &LegendEntry::connector);
    member("finish_symbol", &LegendEntry::finish_symbol);
}

void Describe(const Document*, auto member) {
    member("title1", &Document::title1);
    member("title2", &Document::title2);
    member("title3", &Document::title3);
    member("lines_per_page", &Document::lines_per_page);
    member("line_height", &Document::line_height);
    member("font_size", &Document::font_size);
    member("time_scale", &Document::time_scale);
    member("start_date", &Document::start_date);
    member("end_date", &Document::end_date);
    member("current_date", &Document::current_date);
    member("columns", &Document::columns);
    member("symbol_types", &Document::symbol_types);
    member("horizontal_connector_types", &Document::horizontal_connector_types);
    member("vertical_connector_types", &Document::vertical_connector_types);
    member("legend", &Document::legend);
    member("lines", &Document::lines);
}

// The names of each enumeration's values, in their order.

constexpr std::array<std::string_view, 3> NamesOf(Align) {
    return {"left", "center", "right"};
}

constexpr std::array<std::string_view, 6> NamesOf(Shape) {
    return {"start", "finish", "progress", "diamond", "ring", "triangle"};
}

constexpr std::array<std::string_view, 3> NamesOf(Stroke) {
    return {"bar", "marked bar", "dashes"};
}

template <class Kind>
concept Enumeration = std::is_enum_v<Kind>;

void Expect(bool holds, std::string_view what) {
    if (!holds) throw Error(errors::kBadFileFormat, fmt::format("expected {}", what));
}

int DigitsOf(std::string_view text, std::string_view what, int base = 10) {
    const int number = ParsePlainNumber<int>(text, base).value_or(-1);
    Expect(number >= 0, what);
    return number;
}

// A class, so that its functions may call each other in any order.
struct Reader {
    static void Read(const Json& json, bool& flag) { json.get_to(flag); }
    static void Read(const Json& json, std::string& text) { json.get_to(text); }

    static void Read(const Json& json, double& number) {
        json.get_to(number);
        Expect(number >= 0 && number <= kLargestNumber, "a number from 0 to 32767");
    }

    static void Read(const Json& json, int& number) {
        Expect(json.is_number_unsigned() && json.get<double>() <= kLargestNumber,
               "a whole number from 0 to 32767");
        json.get_to(number);
    }

    static void Read(const Json& json, Color& color) {
        constexpr std::string_view kForm = "a colour such as #24364b";
        const auto text = json.get<std::string>();
        Expect(text.size() == 7 && text[0] == '#', kForm);
        color.rgb = static_cast<std::uint32_t>(DigitsOf(text.substr(1), kForm, 16));
    }

    static void Read(const Json& json, Date& date) {
        constexpr std::string_view kForm = "a date such as 2026-03-31";
        const auto text = json.get<std::string>();
        Expect(text.size() == 10 && text[4] == '-' && text[7] == '-', kForm);
        const auto day = std::chrono::year(DigitsOf(text.substr(0, 4), kForm)) /
                         DigitsOf(text.substr(5, 2), kForm) / DigitsOf(text.substr(8), kForm);
        Expect(day.ok(), kForm);
        date = std::chrono::local_days(day);
    }

    template <Enumeration Kind>
    static void Read(const Json& json, Kind& value) {
        constexpr auto kNames = NamesOf(Kind{});
        const auto name = std::ranges::find(kNames, json.get<std::string>());
        Expect(name != kNames.end(), fmt::format("one of: {}", fmt::join(kNames, ", ")));
        value = static_cast<Kind>(name - kNames.begin());
    }

    template <class Value>
    static void Read(const Json& json, std::optional<Value>& value) {
        Read(json, value.emplace());
    }

    template <class Item>
    static void Read(const Json& json, std::vector<Item>& items) {
        Expect(json.is_array() && json.size() <= kLargestNumber, "a list of up to 32767 items");
        for (const Json& item : json) Read(item, items.emplace_back());
    }

    template <class Item>
    static void Read(const Json& json, std::map<int, Item>& items) {
        Expect(json.is_object(), "an object");
        for (const auto& item : json.items()) {
            Read(item.value(), items[DigitsOf(item.key(), "numbers as keys")]);
        }
    }

    template <class Structure>
    static void Read(const Json& json, Structure& structure) {
        Expect(json.is_object(), "an object");
        for (const auto& item : json.items()) {
            bool known = false;
            Describe(&structure, [&](std::string_view key, auto place) {
                if (key != item.key()) return;
                known = true;
                Read(item.value(), structure.*place);
            });
            Expect(known, "no key \"" + item.key() + '"');
        }
    }
};

// Null stands for what needs no mention.
struct Writer {
    static Json Write(bool flag) { return flag ? Json(true) : Json(); }
    static Json Write(int number) { return number != 0 ? Json(number) : Json(); }
    static Json Write(double number) { return number; }
    static Json Write(const std::string& text) { return text.empty() ? Json() : Json(text); }
    static Json Write(Color color) { return HexText(color); }

    static Json Write(Date date) {
        const DateParts parts = PartsOf(date);
        return fmt::format("{:04}-{:02}-{:02}", parts.year, parts.month, parts.day);
    }

    template <Enumeration Kind>
    static Json Write(const Kind& value) {
        return NamesOf(value).at(static_cast<std::size_t>(value));
    }

    template <class Value>
    static Json Write(const std::optional<Value>& value) {
        return value ? Write(*value) : Json();
    }

    template <class Item>
    static Json Write(const std::vector<Item>& items) {
        Json json;
        for (const Item& item : items) {
            Json written = Write(item);
            json.push_back(written.is_null() ? Json::object() : std::move(written));
        }
        return json;
    }

    template <class Item>
    static Json Write(const std::map<int, Item>& items) {
        Json json;
        for (const auto& [number, item] : items) Add(json, std::to_string(number), Write(item));
        return json;
    }

    template <class Structure>
    static Json Write(const Structure& structure) {
        Json json;
        Describe(&structure,
                 [&](const char* key, auto place) { Add(json, key, Write(structure.*place)); });
        return json;
    }

    static void Add(Json& object, const std::string& key, Json value) {
        if (!value.is_null()) object[key] = std::move(value);
    }
};

}  // namespace

Document ParseDocument(std::string_view json) {
    try {
        Document document;
        Reader::Read(Json::parse(json), document);
        document.Check();
        return document;
    } catch (const std::exception& fault) {
        throw Error(errors::kBadFileFormat,
                    fmt::format("The file is no chart document: {}", fault.what()));
    }
}

std::string DocumentJson(const Document& document) {
    return Writer::Write(document).dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace keldrin::standin::milestones
