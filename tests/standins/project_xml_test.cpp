#include "tests/standins/project_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;

constexpr const char* kPath = R"(C:\Plans\Bridge.xml)";

std::string WithTasks(const std::string& tasks) {
    return "<Project><Tasks>" + tasks + "</Tasks></Project>";
}

std::string Repeated(const std::string& text) {
    std::string all;
    for (int i = 0; i < 100'000; ++i) all += text;
    return all;
}

class ProjectXml : public ProjectFixture {
protected:
    void OpenText(const std::string& xml) {
        files.AddFile(kPath, xml);
        raw.Call("FileOpenEx", {kPath});
    }
};

TEST_F(ProjectXml, ReadsWhatThePlannerEnteredAndCalculatesTheRest) {
    OpenText(R"(<?xml version="1.0"?><!-- <a> -->
<Project xmlns="http://schemas.microsoft.com/project">
  <StartDate>2026-01-05T08:00:00</StartDate><StatusDate>2026-01-06T17:00:00</StatusDate>
  <CalendarUID>2</CalendarUID><DurationFormat>5</DurationFormat>
  <ExtendedAttributes>
    <ExtendedAttribute><FieldID>188743731</FieldID><Alias>Gate</Alias></ExtendedAttribute>
  </ExtendedAttributes>
  <Calendars>
    <Calendar><UID>1</UID><Name>Base</Name><WeekDays>
      <WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod>
        <FromDate>2026-01-06T00:00:00</FromDate><ToDate>2026-01-06T23:59:00</ToDate>
      </TimePeriod></WeekDay></WeekDays></Calendar>
    <Calendar><UID>2</UID><Name>Site</Name><BaseCalendarUID>1</BaseCalendarUID>
      <WeekDays><WeekDay><DayType>7</DayType><DayWorking>1</DayWorking><WorkingTimes><WorkingTime>
        <FromTime>16:00:00</FromTime><ToTime>00:00:00</ToTime>
      </WorkingTime></WorkingTimes></WeekDay></WeekDays>
      <Exceptions>
        <Exception><DayWorking>0</DayWorking><TimePeriod><FromDate>2026-01-08T00:00:00</FromDate>
          <ToDate>2026-01-09T23:59:00</ToDate></TimePeriod></Exception>
        <Exception><Type>2</Type><DayWorking>0</DayWorking><TimePeriod>
          <FromDate>2025-05-01T00:00:00</FromDate><ToDate>2030-05-01T23:59:00</ToDate>
        </TimePeriod></Exception>
      </Exceptions></Calendar>
  </Calendars>
  <Tasks>
    <Task><UID>0</UID><ID>0</ID><Name>Bridge</Name></Task>
    <Task><UID>7</UID><ID>1</ID><Name>Dig &amp; fill</Name><Duration>PT24H0M0S</Duration>
      <Finish>2031-01-01T17:00:00</Finish><Cost>123450</Cost><Type>1</Type>
      <Notes><![CDATA[<b>deep</b>]]></Notes>
      <ExtendedAttribute><FieldID>188743731</FieldID><Value>G1</Value></ExtendedAttribute>
      <Baseline><Number>6</Number><Finish>2026-01-09T17:00:00</Finish></Baseline></Task>
    <Task><UID>8</UID><ID>2</ID><IsNull>1</IsNull></Task>
    <Task><UID>9</UID><ID>4</ID><Duration>PT48H0M0S</Duration><DurationFormat>40</DurationFormat>
      <PredecessorLink><PredecessorUID>7</PredecessorUID><Type>3</Type><LinkLag>4800</LinkLag>
        <LagFormat>7</LagFormat></PredecessorLink>
      <PredecessorLink><PredecessorUID>99</PredecessorUID></PredecessorLink></Task>
    <Task/>
  </Tasks>
</Project>)");
    const Project project = app.ActiveProject();
    EXPECT_EQ(project.CalendarName(), "Site");
    EXPECT_EQ(project.StatusDate(), Jan(6, 17));
    EXPECT_EQ(project.DefaultDurationUnits(), 5);
    EXPECT_EQ(project.Tasks().Count(), 5);
    EXPECT_THAT(host.ShownTasks(), ElementsAre(7, 9, 1));
    EXPECT_EQ(TimingOf(7).finish, Jan(11, 0));

    const std::vector<std::tuple<UniqueId, const char*, const char*>> texts{
        {7, "Name", "Dig & fill"},
        {7, "Gate", "G1"},
        {7, "Cost", "$1234.50"},
        {7, "Type", "Fixed Duration"},
        {7, "Notes", "<b>deep</b>"},
        {7, "Baseline6 Finish", "Fri 1/9/26"},
        {7, "Duration", "24 hrs"},
        {7, "Project", "Bridge"},
        {9, "Duration", "2 edays?"},
        {9, "Predecessors", "1SS+1 day"},
        {9, "ID", "4"}};
    for (const auto& [task, field, text] : texts) EXPECT_EQ(host.FieldText(task, field), text);
}

TEST_F(ProjectXml, AFileThatCannotBeUsedLeavesTheOpenProjectAlone) {
    const std::string link =
        "<PredecessorLink><PredecessorUID>1</PredecessorUID></PredecessorLink>";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not Project XML"},
        {"<Plan/>", "not Project XML"},
        {"<Project><Tasks></Project>", "not well-formed"},
        {"<Project><Tasks><Task a='", "not well-formed"},
        {"<!DOCTYPE a [<!ENTITY b 'c'>]><Project/>", "document type"},
        {Repeated("<a>"), "too deeply"},
        {Repeated("<a b='/></a>'>"), "too deeply"},
        {Repeated("<a='><!--></a>--><![CDATA[</a>]]>"), "too deeply"},
        {WithTasks("<Task><UID>1</UID>" + link + "</Task>"), "circular"},
        {WithTasks("<Task><UID>1</UID></Task><Task><OutlineLevel>2</OutlineLevel>" + link +
                   "</Task>"),
         "circular"},
        {WithTasks("<Task><UID>1</UID></Task><Task><UID>1</UID></Task>"), "Unique ID 1"},
        {WithTasks("<Task><ID>2000000000</ID></Task>"), "not a valid ID"},
        {WithTasks("<Task><Deadline>2026-02-30T08:00:00</Deadline></Task>"), "valid Deadline"},
        {WithTasks("<Task><ConstraintType>8</ConstraintType></Task>"), "valid ConstraintType"},
        {WithTasks("<Task><Duration>PT1e300H</Duration></Task>"), "too long"},
        {WithTasks("<Task><Duration>PT80000000H</Duration></Task>"), "years 100 and 9999"}};
    plan.Task(1, "Kept", 1);
    Open();
    const Task kept = TaskObject(1);
    for (const auto& c : cases) {
        EXPECT_THAT([&] { OpenText(c.first); }, FailsWith(c.second)) << c.first.substr(0, 80);
    }
    EXPECT_THAT([&] { raw.Call("FileOpenEx", {R"(C:\None.xml)"}); }, FailsWith("None.xml"));
    EXPECT_EQ(kept.Name(), "Kept");
}

TEST_F(ProjectXml, ATaskWhoseFirstDayDoesNotFitIsNotAdded) {
    OpenText("<Project><MinutesPerDay>2000000000</MinutesPerDay></Project>");
    EXPECT_THAT([&] { app.ActiveProject().Tasks().Add("New"); }, FailsWith("years 100 and 9999"));
    EXPECT_THAT(host.GetSchedule().tasks, testing::IsEmpty());
}

TEST_F(ProjectXml, TheSampleHasFiveDistinctPathsToItsLateEvent) {
    files.AddSourceFile(kPath, "samples/schedule.xml");
    host.OpenFile(kPath);
    EXPECT_EQ(host.FieldText(152, "Major Event"), "FAT");
    std::vector<double> slacks;
    for (const UniqueId last_task : {151, 128, 133, 143, 150}) {
        slacks.push_back(SlackDays(last_task));
    }
    EXPECT_THAT(slacks, ElementsAre(-10, -7, -4, -1, 2));
}

}  // namespace
}  // namespace keldrin::test
