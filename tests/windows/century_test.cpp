// A plan in another century, through the real DLL and its real windows: Microsoft Project writes
// its years with two digits, which the platform reads in a hundred years of its own.
#include <fmt/format.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

using testing::SizeIs;

// Moving a plan on by 28 years keeps its weekdays and leap days.
constexpr int kYears = 28;

// The sample's own years, 2026 to 2035, moved on in every date of a text: "2026-10-05",
// "10/5/2026" and "10/5/26". Other dates, such as a template's, stay as they are.
std::string MovedOn(const std::string& text) {
    static const std::regex kDate(R"(\b(\d{4})(?=-\d\d-\d\d)|(\b\d{1,2}/\d{1,2}/)(\d{4}|\d\d)\b)");
    std::string moved;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), kDate), end; match != end; ++match) {
        const bool iso = (*match)[1].matched;
        const std::string year = iso ? (*match)[1].str() : (*match)[3].str();
        const int number = std::stoi(year);
        const int century = year.size() == 4 ? 0 : 2000;
        moved.append(rest, (*match)[0].first).append(iso ? "" : (*match)[2].str());
        if (number + century >= 2026 && number + century < 2036) {
            moved += fmt::format("{:0{}}", number + kYears, year.size());
        } else {
            moved += year;
        }
        rest = (*match)[0].second;
    }
    return moved.append(rest, text.cend());
}

Variant MovedOn(const Variant& value) {
    const Date* date = value.If<Date>();
    return date ? Variant(AddYears(*date, kYears)) : value;
}

class Centuries : public AddInFixture {
protected:
    struct Outcome {
        std::vector<std::string> tags;
        std::map<std::string, std::string> charts;
        std::vector<Variant> schedule;
    };

    // Runs the sample's late event, and takes its charts out of the folder.
    Outcome Run() {
        const std::vector<Variant> before = ProjectState();
        Work([](Robot&, const Window& main) {
            main.Type("Event", std::to_string(kSampleEvent));
            main.Click("Run");
        });
        Outcome outcome{.schedule = ProjectState()};
        EXPECT_TRUE(outcome.schedule == before);
        const FieldId tag_field = project.FieldNameToFieldConstant("Text20");
        for (const Task& task : project.ActiveProject().Tasks().All()) {
            outcome.tags.push_back(task.GetField(tag_field));
        }
        for (const FileEntry& chart : files.List(kChartFolder, "*.mlf")) {
            const std::string path = std::string(kChartFolder) + "\\" + chart.name;
            outcome.charts[chart.name] = files.Read(path);
            files.Remove(path);
        }
        return outcome;
    }
};

TEST_F(Centuries, AScheduleTwentyEightYearsLaterGivesTheSameTagsChartsAndSchedule) {
    const Outcome earlier = Run();
    ASSERT_THAT(earlier.charts, SizeIs(7));

    const std::string later_schedule = R"(C:\Plans\Sample in the 2050s.xml)";
    files.CreateFolder(R"(C:\Plans)");
    files.Write(later_schedule, MovedOn(files.Read(launcher::SampleSchedule())));
    desk.OpenSchedule(later_schedule);
    const Outcome later = Run();

    EXPECT_EQ(later.tags, earlier.tags);
    ASSERT_THAT(later.charts, SizeIs(7));
    for (const auto& [name, chart] : earlier.charts) {
        EXPECT_TRUE(later.charts.at(name) == MovedOn(chart)) << name;
    }
    ASSERT_THAT(later.schedule, SizeIs(earlier.schedule.size()));
    for (std::size_t i = 0; i < earlier.schedule.size(); ++i) {
        EXPECT_EQ(later.schedule[i], MovedOn(earlier.schedule[i])) << i;
    }
}

}  // namespace
}  // namespace keldrin::test
