/*
 * Covers reading texts from the registry and taking settings over from an older generation of the
 * program's key. Put writes raw values into the in-memory registry, MigrateSettings copies them,
 * and the results are read back through the two readers or directly. Each generation has a key
 * beside the current one, told apart by the year at the end of its name.
 */
#include <gmock/gmock.h>

#include "settings/migration.h"
#include "settings/registry_values.h"
#include "tests/support/test_platform.h"

namespace keldrin::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The rest is joined on without a separator: "\\Options" names a subkey, while "2013\\Options"
// belongs to the neighbouring key ending in 2013.
RegistryKey Key(const std::string& rest) {
    return {Hive::CurrentUser, R"(Software\Varno\Keldrin)" + rest};
}

class RegistryTest : public testing::Test, protected TestPlatform {
protected:
    void Put(const std::string& key, const RegistryValue& value) {
        // A failed assertion leaves Put only, and the calling test goes on.
        ASSERT_TRUE(registry.Write(Key(key), value));
    }
};

TEST_F(RegistryTest, TheTwoReadersTreatOddValuesDifferently) {
    // GetRegString drops NULs, leaves variables unexpanded and falls back for a number.
    // QueryRegValue stops at the first NUL and answers "Failure" for an empty text or another
    // type.
    const struct {
        RegistryValue stored;
        std::string own_tree;
        std::string anywhere;
    } cases[] = {
        {{"plain", ValueType::Text, "Łódź"}, "Łódź", "Łódź"},
        {{"empty", ValueType::Text, ""}, "", "Failure"},
        {{"nuls", ValueType::Text, "a\0b\0"s}, "ab", "a"},
        {{"expand", ValueType::ExpandText, "%a%"}, "%a%", "Failure"},
        {{"number", ValueType::Dword, "1\0\0\0"s}, "fallback", "Failure"},
    };
    for (const auto& [stored, own_tree, anywhere] : cases) {
        SCOPED_TRACE(stored.name);
        Put("\\Options", stored);
        EXPECT_EQ(GetRegString(registry, "Options", stored.name, "fallback"), own_tree);
        EXPECT_EQ(QueryRegValue(registry, Key("\\Options"), stored.name), anywhere);
    }
    EXPECT_EQ(GetRegString(registry, "Options", "missing", "fallback"), "fallback");
    EXPECT_EQ(QueryRegValue(registry, Key("\\Missing"), ""), "Failure");
}

TEST_F(RegistryTest, TheNewestOlderGenerationIsTakenOverOnce) {
    const auto default_profile = [&] {
        MigrateSettings(registry, windowing);
        return GetRegString(registry, "Options", "DefaultProfile", "none");
    };
    EXPECT_EQ(default_profile(), "none");
    // With nothing to take over, no empty key may be created, since an existing one would count as
    // already migrated.
    EXPECT_FALSE(registry.KeyExists(Key("")));

    Put("2011\\Options", {"DefaultProfile", ValueType::Text, "Oldest"});
    // A copy from before the first migration, which lets the last case start again without the
    // current key.
    const MemoryRegistry before = registry;
    EXPECT_EQ(default_profile(), "Oldest");

    Put("2013\\Options", {"DefaultProfile", ValueType::Text, "Older"});
    // The current key exists by now, so an older generation that turns up later is ignored.
    EXPECT_EQ(default_profile(), "Oldest");

    registry = before;
    Put("2013\\Options", {"DefaultProfile", ValueType::Text, "Older"});
    EXPECT_EQ(default_profile(), "Older");
}

TEST_F(RegistryTest, ValuesAreCopiedWholeWithTextsTrimmed) {
    // Only plain and expandable texts are trimmed. The blanks and NULs in the binary and number
    // values are data, and the long name and text must arrive uncut.
    const std::vector<RegistryValue> as_they_are = {
        {std::string(400, 'n'), ValueType::Text, std::string(5000, 'v')},
        {"binary", ValueType::Binary, " \0 "s},
        {"dword", ValueType::Dword, " \0\0 "s},
        {"empty", ValueType::Binary, ""},
        {"multi", ValueType::MultiText, "a\0b\0"s},
    };
    for (const RegistryValue& value : as_they_are) Put("2013\\Whole", value);
    Put("2013", {" padded ", ValueType::ExpandText, " text "});
    Put("2013", {"", ValueType::Text, "unnamed"});
    // Neither the unnamed value nor one of this type is taken over, as the single value expected
    // below shows.
    Put("2013", {"qword", ValueType{11}, "12345678"});

    MigrateSettings(registry, windowing);
    EXPECT_THAT(registry.Values(Key("\\Whole")), testing::UnorderedElementsAreArray(as_they_are));
    EXPECT_THAT(registry.Values(Key("")),
                ElementsAre(RegistryValue{"padded", ValueType::ExpandText, "text"}));
}

TEST_F(RegistryTest, AProfileWithBlanksAroundItsNameKeepsItsValuesAndOverwritesNoOther) {
    // Trimmed, "B " would land on "B". The profile whose name needs no trimming wins, and " A "
    // moves to "A" with its values.
    for (const std::string name : {" A ", "B", "B "}) {
        Put("2013\\Profiles\\" + name, {"was", ValueType::Text, "<" + name + ">"});
    }
    MigrateSettings(registry, windowing);
    EXPECT_THAT(registry.GetSubKeyNames(Key("\\Profiles")), UnorderedElementsAre("A", "B"));
    EXPECT_EQ(GetRegString(registry, "Profiles\\A", "was", ""), "< A >");
    EXPECT_EQ(GetRegString(registry, "Profiles\\B", "was", ""), "<B>");
}

}  // namespace
}  // namespace keldrin::test
