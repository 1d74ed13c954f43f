#include "hosts/saved_chart.h"

#include "hosts/milestones.h"

namespace keldrin {

SavedChart::SavedChart(Automation& automation, std::string_view path)
    : object_(automation.OpenDocument(path, MilestonesApp::kProgId), "Chart") {}

std::int16_t SavedChart::GetNumberOfPages() const {
    return ToInt16(object_.Call("GetNumberOfPages").ToInteger());
}

void SavedChart::SetCurrentPage(int page) const {
    object_.Call("setcurrentpage", {Int16ByRef{ToInt16(page)}});
}

void SavedChart::CopyMetafileToClipboard() const {
    object_.Call("copymetafiletoclipboard");
}

void SavedChart::CloseUnsaved() const {
    object_.Call("Close", {"NoSave"});
}

}  // namespace keldrin
