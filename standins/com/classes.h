// The table of the classes that the stand-ins' DLL serves.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace keldrin::standin {

// A key under HKEY_CLASSES_ROOT, and its default value.
struct ClassesKey {
    std::string path;
    std::string text;
};

struct StandinClass {
    std::string_view prog_id;
    CLSID clsid;
    ObjectRef (*create)();
    // What the program's installer would add, such as the extension of its documents.
    std::vector<ClassesKey> extra_keys;
};

std::vector<StandinClass> StandinClasses();

}  // namespace keldrin::standin
