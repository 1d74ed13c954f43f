// The chart step on both stand-ins and the sample templates, for tests and benchmarks. Whoever
// includes this links keldrin_charts and standin_milestones.
#pragma once

#include <memory>
#include <string>

#include "charts/create_charts.h"
#include "standins/milestones/document_json.h"
#include "standins/milestones/milestones.h"
#include "tests/support/analysis_rig.h"

namespace keldrin::test {

struct ChartRig : AnalysisRig {
    explicit ChartRig(const ScheduleBuilder& plan) : AnalysisRig(plan) {
        platform.files.AddSampleTemplates("C:\\Templates");
        platform.files.AddFolder("C:\\Charts");
        platform.automation.classes["Milestones"] = [this] {
            return standin::NewMilestonesApplication(program);
        };
        settings.TemplateLocation = "C:\\Templates";
        settings.TemplateName = "Keldrin";
        settings.SaveLocation = "C:\\Charts";
    }

    // One whole event. Answers whether its master chart was saved.
    bool Chart(const EventRequest& request, const std::string& name = "Gate") {
        bool saved = false;
        Gather_Path_Info(context, request, [&](const TaggedEvent& event) {
            saved = Create_Charts(charts, event, name);
        });
        return saved;
    }

    // `name` is without folder and extension, such as "GATE Master".
    standin::milestones::Document Saved(const std::string& name) const {
        return standin::milestones::ParseDocument(
            platform.files.Read("C:\\Charts\\" + name + ".mlf"));
    }

    std::shared_ptr<standin::Milestones> program =
        std::make_shared<standin::Milestones>(platform.files, platform.regional, nullptr);
    MilestonesLink link{platform.automation};
    ChartContext charts{context, link, platform.clock, ".mlf", "0"};
};

}  // namespace keldrin::test
