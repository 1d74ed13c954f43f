#include "charts/date_range.h"

#include "common/feedback.h"
#include "common/text.h"

namespace keldrin {
namespace {

constexpr double kCharactersAcross = 160;

// Widening the range makes every character take more days. Texts that are longer than the chart is
// wide would thus multiply it line after line, beyond any calendar; so the days that a character
// takes stop growing at this multiple of the range that is drawn on, with its two spare months.
constexpr int kGreatestGrowth = 4;
constexpr int kSpareDays = 62;

class RangeFitter {
public:
    RangeFitter(const MilestonesApp& chart, const Regional& regional, const DateRange& range)
        : chart_(chart),
          regional_(regional),
          start_(DayOf(range.ChartStartDate)),
          end_(DayOf(range.ChartEndDate)) {}

    void Fit() {
        // The chart must never hold a start after its end.
        if (start_ > AsDate(chart_.GetEndDate())) {
            chart_.SetEndDate(end_);
            chart_.SetStartDate(start_);
        } else {
            chart_.SetStartDate(start_);
            chart_.SetEndDate(end_);
        }
        const int lines = chart_.GetNumberOfLines();
        for (int line = 1; line <= lines; ++line) FitLine(line);
        WidenStart();
        WidenEnd();
    }

private:
    struct Caption {
        Date date;
        double days_needed;
    };

    void FitLine(int line) {
        const double days_per_character =
            std::min(DaysBetween(start_, end_), most_days_) / kCharactersAcross;
        if (const auto first = Measure({line, 1}, days_per_character)) {
            while (first->days_needed > DaysBetween(start_, first->date)) WidenStart();
        }
        const int count = chart_.GetNumberOfSymbolsInLine(line);
        if (const auto last = Measure({line, count}, days_per_character)) {
            while (last->days_needed > DaysBetween(last->date, end_)) WidenEnd();
        }
    }

    // Nothing when the symbol's text cannot be read, as on a line without symbols.
    std::optional<Caption> Measure(SymbolPlace place, double days_per_character) const {
        const std::optional<std::string> text = TrySymbolProperty(place);
        if (!text) return std::nullopt;
        return Caption{AsDate(chart_.Symbol(place).GetDate()),
                       static_cast<double>(Length(*text)) * days_per_character};
    }

    std::optional<std::string> TrySymbolProperty(SymbolPlace place) const {
        std::optional<std::string> text;
        Attempt([&] { text = chart_.Symbol(place).Text(); });
        return text;
    }

    Date AsDate(const Variant& value) const {
        const auto* text = value.If<std::string>();
        const auto date = text ? regional_.ParseDate(*text) : std::nullopt;
        return date ? *date : value.ToDate();
    }

    void WidenStart() {
        start_ = AddMonths(start_, -1);
        chart_.SetStartDate(start_);
    }

    void WidenEnd() {
        end_ = AddMonths(end_, 1);
        chart_.SetEndDate(end_);
    }

    const MilestonesApp& chart_;
    const Regional& regional_;
    Date start_;
    Date end_;
    int most_days_ = kGreatestGrowth * (DaysBetween(start_, end_) + kSpareDays);
};

}  // namespace

void FitDateRange(const MilestonesApp& chart, const Regional& regional, const DateRange& range) {
    RangeFitter(chart, regional, range).Fit();
}

}  // namespace keldrin
