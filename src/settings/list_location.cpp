#include "settings/list_location.h"

#include "common/text.h"

namespace keldrin {

std::string ListFolder(const Files& files) {
    return files.GetSpecialFolder(SpecialFolder::LocalAppData) + R"(\Varno Tools\KL Lists\)";
}

std::string ListFilePath(const Files& files, std::string_view profile_name) {
    return ListFolder(files) + "KL_List_" + CleanFileName(profile_name, "^") + ".txt";
}

}  // namespace keldrin
