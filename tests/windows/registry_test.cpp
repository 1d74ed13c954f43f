/*
 * Writes, reads, lists and deletes values and keys in the real registry, under the current user's
 * Software key. The first test checks that data comes back unchanged, the second that failures are
 * reported and harm nothing else.
 */
#include <gmock/gmock.h>

#include "platform/windows/win32_registry.h"

namespace keldrin {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

TEST(Registry, KeepsValuesOfEveryTypeAndSizeExactly) {
    Win32Registry registry;
    const RegistryKey key{Hive::CurrentUser, R"(Software\Values\計画)"};
    // Covers the default value with its empty name, empty data, a character beyond 16 bits, a long
    // name with long data, and zeros inside the data, which the s suffix keeps.
    const std::vector<RegistryValue> values{
        {"", ValueType::Text, "the default"},
        {"empty", ValueType::Text, ""},
        {"Übersicht", ValueType::Text, "Ω 計画 🗓"},
        {std::string(3000, 'n'), ValueType::ExpandText, std::string(70000, 'v')},
        {"lines", ValueType::MultiText, "one\0two\0"s},
        {"number", ValueType::Dword, "\x01\x00\x00\xff"s},
        {"no bytes", ValueType::Binary, ""},
        {"wide number", ValueType{11}, "12345678"},
    };
    for (const RegistryValue& value : values) ASSERT_TRUE(registry.Write(key, value));

    // The registry promises no order for its values, so none is expected.
    EXPECT_THAT(registry.Values(key), UnorderedElementsAreArray(values));
    EXPECT_EQ(registry.Read(key, "üBERSICHT")->data, "Ω 計画 🗓");
    EXPECT_FALSE(registry.Read(key, "missing"));
    EXPECT_THAT(registry.GetSubKeyNames({Hive::CurrentUser, R"(Software\Values)"}),
                ElementsAre("計画"));
}

TEST(Registry, SaysWhatItCouldNotDo) {
    Win32Registry registry;
    const RegistryKey parent{Hive::CurrentUser, R"(Software\Parent)"};
    const RegistryKey child{Hive::CurrentUser, R"(Software\Parent\Child)"};
    EXPECT_THAT(registry.Values(parent), IsEmpty());
    EXPECT_THAT(registry.GetSubKeyNames(parent), IsEmpty());
    // A key's name may have at most 255 characters, so 300 must fail.
    EXPECT_FALSE(registry.Write({Hive::CurrentUser, "Software\\" + std::string(300, 'k')}, {}));
    ASSERT_TRUE(registry.Write(child, {.name = "name"}));

    // A key with subkeys is not deleted, so the child has to go first.
    EXPECT_FALSE(registry.DeleteKey(parent));
    // A zero-terminated call would stop at the zero and reach Child itself. The write has to fail,
    // and the deletion has to leave Child and its value in place.
    const RegistryKey cut_short{Hive::CurrentUser, child.path + "\0 and more"s};
    EXPECT_FALSE(registry.Write(cut_short, {}));
    registry.DeleteKey(cut_short);
    EXPECT_TRUE(registry.Read(child, "name"));

    EXPECT_TRUE(registry.DeleteValue(child, "name"));
    EXPECT_TRUE(registry.DeleteKey(child));
    EXPECT_TRUE(registry.DeleteKey(parent));
    EXPECT_FALSE(registry.KeyExists(parent));
}

}  // namespace
}  // namespace keldrin
