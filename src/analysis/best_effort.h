// Runs the steps that put something back: each is tried whatever became of the others, and the
// user hears of a failure only when all have had their turn.
#pragma once

#include <optional>

#include "common/feedback.h"

namespace keldrin {

class BestEffort {
public:
    explicit BestEffort(const Procedure& procedure) : procedure_(procedure) {}

    // A step that fails gets a second try, so it must be safe to repeat.
    template <class Step>
    void Try(const Step& step) {
        if (!Run(step, first_failure_)) Run(step, first_lasting_failure_);
    }

    // Reports one failure at most, so that a host that is gone does not open a dialog per step.
    void Report(Feedback& feedback) const {
        if (!first_failure_) return;
        feedback.ReportError(first_lasting_failure_.value_or(*first_failure_), procedure_);
    }

private:
    template <class Step>
    static bool Run(const Step& step, std::optional<Error>& first_failure) {
        try {
            step();
            return true;
        } catch (...) {
            if (!first_failure) first_failure = CurrentError();
            return false;
        }
    }

    Procedure procedure_;
    std::optional<Error> first_failure_;
    std::optional<Error> first_lasting_failure_;
};

}  // namespace keldrin
