// The whole platform in memory, for tests and benchmarks of the portable code.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "standins/automation/served_object.h"
#include "tests/support/fixed_regional.h"
#include "tests/support/memory_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/scripted_windowing.h"

namespace keldrin::test {

// Creates the objects that a test has installed.
class InstalledPrograms : public Automation {
public:
    // The transparent comparison lets Create look up a string_view without building a string
    // first.
    std::map<std::string, std::function<ObjectRef()>, std::less<>> classes;

    ObjectRef Create(std::string_view prog_id) override {
        const auto found = classes.find(prog_id);
        if (found == classes.end()) {
            throw Error(errors::kCannotCreateObject, "Cannot create " + std::string(prog_id));
        }
        // The factory runs for each request; whether a second request gets a new object or the
        // same one is up to what the test installed.
        return found->second();
    }

    ObjectRef OpenDocument(std::string_view path, std::string_view prog_id) override {
        ObjectRef object = Create(prog_id);
        // Create comes first, so an unknown class fails with its own error before the path
        // matters. An installed object that is not Loadable ends in std::bad_cast.
        dynamic_cast<standin::Loadable&>(*object).Load(path);
        return object;
    }
};

// Time passes only by sleeping, and at once.
class InstantClock : public Clock {
public:
    std::chrono::milliseconds slept{0};

    // The same moment on each call, whatever has been added to `slept`. A loop that waits for Now
    // to pass a deadline would not end, so tests look at the sum in `slept` instead.
    Date Now() const override { return MakeDate(2026, 3, 2, 9); }
    void Sleep(std::chrono::milliseconds duration) override { slept += duration; }
};

class RecordingDesktop : public Desktop {
public:
    std::vector<std::string> actions;

    void OpenAddress(std::string_view address) override { Note("open ", address); }
    void StartProgram(std::string_view path) override { Note("start ", path); }
    void ShowHelp(std::string_view path) override { Note("help ", path); }
    void CloseAllHelp() override { Note("close help"); }
    void ClearClipboard() override { Note("clear clipboard"); }

private:
    // The subject is joined to the action as it stands, which is why the actions that take one end
    // in a space: StartProgram("a.exe") is recorded as "start a.exe".
    void Note(std::string action, std::string_view subject = {}) {
        actions.push_back(action.append(subject));
    }
};

struct TestPlatform {
    MemoryRegistry registry;
    MemoryFiles files;
    FixedRegional regional;
    InstantClock clock;
    RecordingDesktop desktop;
    ScriptedWindowing windowing;
    InstalledPrograms automation;

    Platform AsPlatform() {
        // The order is the one Platform expects, not that of the members above.
        return {automation, registry, files, regional, clock, desktop, windowing};
    }
};

}  // namespace keldrin::test
