// Feeds arbitrary text to the chart stand-in's document reader. What it accepts must write back to
// the same text and paint, since saving a document paints every page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/error.h"
#include "standins/milestones/document_json.h"
#include "standins/milestones/layout.h"
#include "standins/milestones/painter.h"
#include "standins/milestones/svg.h"
#include "tests/support/fixed_regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keldrin;
    using namespace keldrin::standin::milestones;
    Document document;
    try {
        document = ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Error&) {
        return 0;
    }
    const std::string json = DocumentJson(document);
    if (DocumentJson(ParseDocument(json)) != json) std::abort();

    const test::FixedRegional regional;
    const Painter painter(document, regional);
    // Enough pages to reach every kind of page, few enough to keep each input quick.
    const int pages = std::min(PageCount(document), 3);
    for (int page = 1; page <= pages; ++page) Svg(painter.Page(page));
    return 0;
}
