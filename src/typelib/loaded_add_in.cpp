/*
 * Builds the add-in and its Windows services together on first use and keeps them behind one
 * atomic pointer until they are unloaded.
 */
#include "typelib/loaded_add_in.h"

#include <atomic>
#include <memory>

#include "platform/windows/com_automation.h"
#include "platform/windows/win32_clock.h"
#include "platform/windows/win32_desktop.h"
#include "platform/windows/win32_files.h"
#include "platform/windows/win32_regional.h"
#include "platform/windows/win32_registry.h"
#include "platform/windows/win32_windowing.h"

namespace keldrin {
namespace {

struct WindowsAddIn {
    ComAutomation automation;
    Win32Registry registry;
    Win32Files files;
    Win32Regional regional;
    Win32Clock clock;
    Win32Desktop desktop;
    Win32Windowing windowing;
    // Declared last, so it is built after the services it is given and destroyed before them.
    AddIn add_in{{automation, registry, files, regional, clock, desktop, windowing}};
};

// A plain pointer, so that no static destructor touches it.
std::atomic<WindowsAddIn*>& Loaded() {
    static std::atomic<WindowsAddIn*> loaded;
    return loaded;
}

}  // namespace

AddIn& LoadedAddIn() {
    WindowsAddIn* loaded = Loaded();
    if (!loaded) {
        auto created = std::make_unique<WindowsAddIn>();
        // If two threads get here together, the loser's exchange fails and puts the winner's
        // pointer in loaded; its own copy is deleted.
        if (Loaded().compare_exchange_strong(loaded, created.get())) loaded = created.release();
    }
    return loaded->add_in;
}

void UnloadAddIn() {
    // The pointer is emptied before the delete, so a second call deletes null and a later
    // LoadedAddIn builds anew.
    delete Loaded().exchange(nullptr);
}

}  // namespace keldrin
