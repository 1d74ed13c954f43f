/*
 * Checks how a list of linked tasks is split at its commas into unique IDs and link types,
 * including entries that name no task and a list beyond the limit on entries.
 */
#include "analysis/relations.h"

#include <gmock/gmock.h>

namespace keldrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Relations, SplitsEntriesIntoUniqueIDAndLinkType) {
    EXPECT_THAT(ParseRelationList(""), IsEmpty());
    EXPECT_THAT(ParseRelationList("12,15SS+2d,70000FS-1d,3FF"),
                ElementsAre(Relation{12, ""}, Relation{15, "SS"}, Relation{70000, "FS"},
                            Relation{3, "FF"}));
}

TEST(Relations, EntriesWithoutANumberNameNoTask) {
    for (const Relation& relation : ParseRelationList(R"(C:\other.mpp\4,-7,99999999999,)")) {
        EXPECT_EQ(relation.unique_id, std::nullopt);
    }
}

TEST(Relations, AVeryLongListIsCutAt1500Entries) {
    std::string list = "1";
    // The lag texts take the list past 32767 characters, which must not shorten it before the
    // 1500th entry.
    for (int id = 2; id <= 2000; ++id) list += "," + std::to_string(id) + "SS+1234.56 elapsed days";
    ASSERT_GT(list.size(), 32767U);

    const std::vector<Relation> relations = ParseRelationList(list);
    ASSERT_EQ(relations.size(), 1500U);
    EXPECT_EQ(relations.back(), (Relation{1500, "SS"}));
    EXPECT_EQ(AllRelations(list).size(), 2000U);
}

}  // namespace
}  // namespace keldrin
