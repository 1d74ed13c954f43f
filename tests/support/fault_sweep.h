// Fails a stand-in's first call, then its second, and so on until an event gets through, and checks
// after each that the schedule is as before:
//
//     for (FaultSweep sweep; sweep.Next();) {
//         AnalysisRig rig(plan);
//         sweep.Run(rig.host, rig.host.GetTraffic(), [&] { ...one event... });
//         if (sweep.Failed()) EXPECT_THAT(rig.feedback.errors, SizeIs(1)) << sweep.Refused();
//     }
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/schedule_snapshot.h"

namespace keldrin::test {

class FaultSweep {
public:
    // False once a run ended before its failing call, and once the test has failed.
    bool Next() { return (call_++ == 0 || Failed()) && !testing::Test::HasFailure(); }

    // `traffic` is that of the program which is to fail, the host or another.
    void Run(const standin::ProjectHost& host, standin::Traffic& traffic,
             const std::function<void()>& event) {
        const ScheduleSnapshot before = Snapshot(host);
        refused_.clear();
        traffic.failing_call = traffic.calls + call_;
        traffic.on_call = [&](std::string_view kind, std::string_view member, bool /*is_write*/) {
            if (traffic.calls != traffic.failing_call) return;
            refused_ = std::string(kind) + "." + std::string(member);
        };
        event();
        traffic.failing_call = 0;
        traffic.on_call = nullptr;
        EXPECT_THAT(Differences(before, Snapshot(host)), testing::IsEmpty())
            << "after call " << call_ << " was refused: " << refused_;
        EXPECT_TRUE(Failed() || call_ > 1) << "the event never called the program";
    }

    // Whether the last run reached its failing call.
    bool Failed() const { return !refused_.empty(); }
    // That call, such as "Task.Deadline".
    const std::string& Refused() const { return refused_; }

private:
    std::int64_t call_ = 0;
    std::string refused_;
};

}  // namespace keldrin::test
