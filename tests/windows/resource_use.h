// What this process holds of the system. Wine's counting functions answer 0, so every handle value
// is tried in turn.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace keldrin::test {

struct ResourceUse {
    int kernel_handles = 0;
    int user_objects = 0;  // windows, menus, icons and accelerator tables
    int gdi_objects = 0;
    std::int64_t runtime_bytes = 0;  // from new and malloc
    std::int64_t system_bytes = 0;   // in the process heap: COM's texts, what controls keep

    static ResourceUse Now();
};

std::ostream& operator<<(std::ostream& out, const ResourceUse& use);

}  // namespace keldrin::test
