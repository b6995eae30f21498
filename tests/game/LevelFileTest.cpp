/*
 * Feeds one small level text to the reader and checks the positions it works out and the
 * complaints it raises. Both tests start from the same valid text. The second breaks one thing in
 * it per case and expects a DataError that names the file and the field.
 */
#include "content/levels/LevelFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/models/Prop.h"
#include "platform/text/Json.h"

namespace {

using testing::HasSubstr;

// The second fight is the one measured: its seat is off the origin and turned by 90 degrees, so a
// place left in local coordinates would show up as wrong.
const std::string kStreet = R"({
  "mission": "MissionLevel02", "weapon": "pistol", "setting": "town", "light": "noon",
  "challenges": [{"kind": "headShots", "value": 2}],
  "fights": [
    {"seat": [0, 0], "cover": "crates", "enemies": [{"kind": "patrol", "at": [0, 9], "route": [[2, 9]]}]},
    {"seat": [10, 0], "yaw": 90,
     "props": [{"model": "saloon", "at": [0, 20]}, {"model": "fence", "at": [1, 5], "count": 2, "step": [4, 0]}],
     "enemies": [{"kind": "ducker", "at": [0, 10], "behind": "hay"}, {"kind": "lookout", "at": "saloon.balcony"}]}
  ]
})";

LevelDescription Read(const std::string& text) {
  return ReadLevel(Json::Parse(text, "levels/Street.json"), "Street");
}

// The slack takes up the rounding that turning coordinates brings.
MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST(LevelFile, PlacesAreMeasuredFromTheirCoverAndItsProps) {
  const LevelDescription level = Read(kStreet);
  const std::vector<EnemyDescription>& enemies = level.fights.at(1).enemies;
  const Vec3 balcony = FindProp("saloon")->FindSpot("balcony")->position;

  // At yaw 90 the seat's forward z becomes world x and its right becomes world -z, so [0, 10] from
  // (10, 0, 0) lands at (20, 0, 0).
  EXPECT_THAT(enemies.at(0).place.position, IsAt(Vec3{20, 0, 0}));
  EXPECT_NEAR(enemies.at(0).place.yaw, -90, 0.01f) << "he faces the player";
  // The saloon stands at x = 10 + 20 = 30, and the spot's own depth and height come on top.
  EXPECT_THAT(enemies.at(1).place.position, IsAt(Vec3{30 + balcony.z, balcony.y, 0}));
  // Crates, a saloon, two fences and hay. Asserted, because the indices below would run past a
  // shorter list.
  ASSERT_EQ(level.props.size(), 5u);
  // [1, 5] plus one step of [4, 0] is [5, 5], which turns into (10 + 5, 0, -5).
  EXPECT_THAT(level.props[3].place.position, IsAt(Vec3{15, 0, -5})) << "the second fence of the row";
  // The hay has no place in the text: it is set 0.95 in front of the ducker, on the seat's side.
  EXPECT_THAT(level.props[4].place.position, IsAt(Vec3{19.05f, 0, 0}))
      << "the hay between him and the player";
}

TEST(LevelFile, ABadFileIsRefusedWithItsNameAndTheField) {
  // A complaint is the part of the message that follows the file name and may stop before its end.
  // The wave case is refused because it puts a wave in the first of two fights.
  const struct {
    std::string good, bad, complaint;
  } cases[] = {
      {R"("light": "noon",)", "", R"("light" is missing)"},
      {R"("town")", R"("moon")", R"(setting: no setting is named "moon")"},
      {R"("headShots")", R"("hats")", R"(challenges[0].kind: "hats" is none of)"},
      {R"("saloon", "at")", R"("casino", "at")", R"(fights[1].props[0].model: no prop is named "casino")"},
      {R"("behind")", R"("behnid")", "fights[1].enemies[0].behnid: there is no such field"},
      {"saloon.balcony", "saloon.cellar", R"(fights[1].enemies[1].at: a saloon has no spot named "cellar")"},
      {"saloon.balcony", "bank.balcony", R"(fights[1].enemies[1].at: "bank.balcony" names no prop)"},
      {"[10, 0]", "[10]", "fights[1].seat: expected [x, z] or [x, y, z]"},
      {"[[2, 9]]", "[]", "fights[0].enemies[0].route: expected at least one place"},
      {R"("cover": "crates")",
       R"("wave": {"kind": "rider", "count": 1, "entrances": [[0, 9]], "posts": [{"at": [0, 9]}]})",
       "fights[0].wave: only the last fight"},
      {R"("weapon")", R"("kind": "boss", "boss": {"name": "Jake", "outfit": 0}, "weapon")",
       "fights[1]: the boss needs"},
  };
  for (const auto& [good, bad, complaint] : cases) {
    std::string text = kStreet;
    // This changes the first match. If `good` is not in kStreet, find gives npos and replace
    // throws std::out_of_range, so edits to the text have to be carried over here.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { Read(text); },
                testing::ThrowsMessage<DataError>(HasSubstr("levels/Street.json: " + complaint)));
  }
}

}  // namespace
