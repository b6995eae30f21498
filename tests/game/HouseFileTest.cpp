/*
 * Checks how a house's JSON text becomes a HouseDescription and how a bad text is refused. Both
 * tests begin with the same valid text: one reads it as it stands, the other swaps a single
 * fragment per case and expects a DataError that holds the file name, the field's path and the
 * complaint.
 */
#include "content/houses/HouseFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text/Json.h"

namespace {

using testing::HasSubstr;

// The battles name their posts by index into the defence's list, counted from 0, so 0 and 1 are
// the valid values here.
const std::string kShack = R"({
  "name": "Shack", "code": "house1", "number": 1, "setting": "ranch", "light": "noon", "weapon": "pistol",
  "view": {"from": [0, 18, 15], "at": [0, 0, -12]},
  "prize": {"stars": 30}, "purchase": {"stars": 5, "hammers": 3},
  "parts": [{"name": "Shack", "model": "shack", "at": [0, -15], "yaw": 180, "hammers": 4}],
  "defence": {"seat": [0, 0], "cover": "crates",
              "wave": {"kind": "ducker", "count": 1, "entrances": [[0, 30]],
                       "posts": [{"at": [-2, 11], "behind": "hay"}, {"at": [2, 14], "behind": "barrels"}]}},
  "battles": [{"count": 2, "posts": [0]}, {"count": 3, "posts": [1]}, {"count": 3, "posts": [0, 1]},
              {"count": 4, "posts": [0, 1]}, {"count": 5, "posts": [1, 0]}]
})";

HouseDescription Read(const std::string& text) { return ReadHouse(Json::Parse(text, "houses/shack.json")); }

TEST(HouseFile, EachBattleSendsItsMenToTheDefencesPosts) {
  const HouseDescription house = Read(kShack);
  ASSERT_EQ(house.battles.size(), 5u);
  EXPECT_EQ(house.battles[4].count, 5);
  ASSERT_EQ(house.battles[4].posts.size(), 2u);
  // Battle 4 lists its posts as [1, 0] and battle 1 as [1], so both begin with the post at (2,
  // 14).
  EXPECT_EQ(house.battles[4].posts[0].position, house.battles[1].posts[0].position);
  EXPECT_EQ(house.battles[2].entrances.size(), 1u);
  EXPECT_GT(house.parts[0].markerHeight, 1);
  EXPECT_EQ(house.level.fights.size(), 1u) << "one cover for every battle";
}

TEST(HouseFile, ABadFileIsRefusedWithItsNameAndTheField) {
  const struct {
    std::string good, bad, complaint;
  } cases[] = {
      {R"(, {"count": 5, "posts": [1, 0]})", "", "battles: expected 5 battles"},
      {R"("posts": [1]})", R"("posts": [2]})", "battles[1].posts[0]: the defence has posts 0 to 1"},
      {R"("posts": [1]})", R"("posts": []})", "battles[1].posts: expected at least one post"},
      {R"({"stars": 30})", R"({"stars": 30, "character": 3})", "prize: expected either"},
      {R"("model": "shack")", R"("model": "castle")", R"(parts[0].model: no prop is named "castle")"},
      {R"("hammers": 4)", R"("hammers": 0)", "parts[0].hammers: expected 1 or more"},
      {R"("cover": "crates",)", R"("cover": "crates", "enemies": [{"kind": "ducker", "at": [0, 10]}],)",
       "defence.enemies: the battles bring the enemies"},
  };
  for (const auto& [good, bad, complaint] : cases) {
    std::string text = kShack;
    // Only the first match is replaced, so a fragment must be long enough to hit the field it is
    // meant for: "hammers": 4 finds the part, not the purchase's 3. A fragment that is not in
    // kShack makes replace throw std::out_of_range.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { Read(text); },
                testing::ThrowsMessage<DataError>(HasSubstr("houses/shack.json: " + complaint)))
        << bad;
  }
}

}  // namespace
