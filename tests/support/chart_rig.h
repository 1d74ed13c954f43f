// The chart step on both stand-ins and the sample templates, for tests and benchmarks. Whoever
// includes this links keldrin_charts and standin_milestones.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "charts/create_charts.h"
#include "standins/milestones/document_json.h"
#include "standins/milestones/milestones.h"
#include "tests/support/analysis_rig.h"

namespace keldrin::test {

// One call of the add-in to the chart program, with its arguments as texts; a date as "1/5/2026".
struct ChartCall {
    std::string member;
    std::vector<std::string> arguments;
};

// Sees every call to the chart program before the stand-in does.
class ChartCallRecorder final : public Dispatch {
public:
    ChartCallRecorder(ObjectRef chart, std::vector<ChartCall>& calls)
        : chart_(std::move(chart)), calls_(calls) {}

    std::vector<DispatchId> LookUp(std::span<const std::string_view> names) override {
        std::vector<DispatchId> ids = chart_->LookUp(names);
        members_[ids.front()] = names.front();
        return ids;
    }

    Variant Invoke(const Invocation& invocation) override {
        ChartCall& call = calls_.emplace_back(ChartCall{members_.at(invocation.member), {}});
        for (const Variant& argument : invocation.positional) {
            const Date* date = argument.If<Date>();
            const DateParts parts = date ? PartsOf(*date) : DateParts{};
            call.arguments.push_back(date ? std::to_string(parts.month) + '/' +
                                                std::to_string(parts.day) + '/' +
                                                std::to_string(parts.year)
                                          : argument.ToText());
        }
        return chart_->Invoke(invocation);
    }

    std::vector<Variant> Enumerate() override { return chart_->Enumerate(); }

private:
    ObjectRef chart_;
    std::vector<ChartCall>& calls_;
    std::map<DispatchId, std::string> members_;
};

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

    // From now on into chart_calls, for the chart program that is created next.
    void RecordChartCalls() {
        platform.automation.classes["Milestones"] = [this] {
            return std::make_shared<ChartCallRecorder>(standin::NewMilestonesApplication(program),
                                                       chart_calls);
        };
    }

    // `name` is without folder and extension, such as "GATE Master".
    standin::milestones::Document Saved(const std::string& name) const {
        return standin::milestones::ParseDocument(
            platform.files.Read("C:\\Charts\\" + name + ".mlf"));
    }

    std::shared_ptr<standin::Milestones> program =
        std::make_shared<standin::Milestones>(platform.files, platform.regional, nullptr);
    MilestonesLink link{platform.automation};
    std::vector<ChartCall> chart_calls;
    ChartContext charts{context, link, platform.clock, ".mlf", "0"};
};

}  // namespace keldrin::test
