#include "charts/symbology.h"

#include "charts/chart_job.h"

namespace keldrin {

void JoinToSecondSymbol(const ChartSymbol& symbol, int horizontal_type) {
    symbol.SetHorizontalConnectorType(1, horizontal_type);
    symbol.SetHorizontalConnectorType(2, 0);
    symbol.SetHorizontalConnection(1, 2);
    symbol.SetHorizontalConnection(2, 0);
}

void PrepareLink(const ChartSymbol& symbol, int vertical_type) {
    for (int slot = 1; slot <= ChartSymbol::kVerticalSlots; ++slot) {
        symbol.SetVerticalConnectorType(slot, slot == kNextTaskSlot ? vertical_type : 0);
    }
}

void Identify(const ChartSymbol& symbol, std::string_view task_name, int path) {
    symbol.SetNotes(task_name);
    symbol.SetTag(PathName(path));
}

void OfferText(const ChartSymbol& symbol, std::string_view text) {
    if (symbol.Text().empty()) symbol.SetText(text);
}

}  // namespace keldrin
