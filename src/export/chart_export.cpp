#include "export/chart_export.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "hosts/powerpoint.h"
#include "hosts/saved_chart.h"

namespace keldrin {
namespace {

constexpr std::string_view kCannotOpenChart =
    "Unable to interface with The Milestones Professional. Please be sure the 'Run as Multiple "
    "Instances for COM/Automation' in Milestones Profressional is checked and then run the 'Run "
    "ReReg.exe' button located to the right of the COM/Automation option.";

constexpr double kClassicSlideWidth = 720;
constexpr double kClassicSlideHeight = 540;

void PlaceByRule(const Shape& picture, const Placement& placement) {
    picture.UnlockAspectRatio();
    if (placement.top) picture.SetTop(*placement.top);
    if (placement.left) picture.SetLeft(*placement.left);
    if (placement.width) picture.SetWidth(*placement.width);
    if (placement.height) picture.SetHeight(*placement.height);
}

// The factors fit a letter-sized page in landscape to a classic slide.
void PlaceByDefault(const Shape& picture, const PowerPointApp& powerpoint) {
    constexpr double kWidthFactor = 0.91;
    constexpr double kHeightFactor = 0.88;
    constexpr int kPowerPoint2007 = 12;

    picture.SetTop(0);
    picture.SetLeft(0);
    picture.Scale(kWidthFactor, kHeightFactor, Shape::RelativeTo::CurrentSize);
    if (powerpoint.MajorVersion() >= kPowerPoint2007) {
        picture.UnlockAspectRatio();
        picture.Scale(kWidthFactor, kHeightFactor, Shape::RelativeTo::OriginalSize);
    }
}

struct Export {
    const ExportContext& context;
    const ExportRequest& request;
    const PowerPointApp& powerpoint;
    const Presentation& presentation;

    void AddFile(std::size_t file) const {
        std::optional<SavedChart> chart;
        if (!Attempt([&] { chart.emplace(context.automation, request.paths[file]); })) {
            context.feedback.ShowMessage(kCannotOpenChart, WordWrap::On);
            return;
        }
        try {
            context.windowing.DoEvents();
            AddPages(*chart, file);
            chart->CloseUnsaved();
        } catch (...) {
            Attempt([&] { chart->CloseUnsaved(); });
            throw;
        }
    }

    void AddPages(const SavedChart& chart, std::size_t file) const {
        const std::optional<Placement> placement = PlacementFor(request.rules, request.paths[file]);
        const int pages = chart.GetNumberOfPages();
        for (int page = 1; page <= pages; ++page) {
            context.status.SetText("Gathering file " + std::to_string(file + 1) + " of " +
                                   std::to_string(request.paths.size()) + ", page " +
                                   std::to_string(page) + " of " + std::to_string(pages));
            chart.SetCurrentPage(page);
            chart.CopyMetafileToClipboard();
            const Shape picture = presentation.PasteOnNewSlide();
            if (placement) {
                PlaceByRule(picture, *placement);
            } else {
                PlaceByDefault(picture, powerpoint);
            }
        }
    }
};

}  // namespace

void ExportCharts(const ExportContext& context, const ExportRequest& request) {
    const PowerPointApp powerpoint(context.automation);
    powerpoint.Activate();
    powerpoint.Minimize();
    const Presentation presentation = powerpoint.AddPresentation();
    if (presentation.SlideRatio() != kClassicSlideHeight / kClassicSlideWidth &&
        request.force_4_by_3) {
        presentation.SetSlideSize(kClassicSlideWidth, kClassicSlideHeight);
    }

    const Export run{context, request, powerpoint, presentation};
    for (std::size_t file = 0; file < request.paths.size(); ++file) run.AddFile(file);

    context.desktop.ClearClipboard();
    powerpoint.Activate();
    context.status.SetText("");
}

}  // namespace keldrin
