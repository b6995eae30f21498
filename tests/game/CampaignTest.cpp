// Plays every level of the campaign and every ride in the real game.
#include <fmt/core.h>

#include <set>

#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/Explosition.h"
#include "battle/player/PlayerController.h"
#include "content/Layers.h"
#include "content/levels/LevelFile.h"
#include "levelflow/progress/LevelTimer.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "tests/game/GameTest.h"

namespace {

// The names are taken twelve at a time, so 36 of them make three chapters, and the boss is
// expected at indexes 11, 23 and 35 and nowhere else.
constexpr int kChapterLength = 12;

std::vector<std::string> PlayableLevels() {
  std::vector<std::string> names;
  for (const char* prefix : {"Level", "Horse", "Train"}) {
    std::ranges::copy(LevelNames(prefix), std::back_inserter(names));
  }
  return names;
}

TEST(Campaign, EveryChapterMixesTheKindsOfFightAndEndsWithABoss) {
  const std::vector<std::string> names = LevelNames("Level");
  ASSERT_EQ(CountOf(names), 3 * kChapterLength);
  for (int first = 0; first < CountOf(names); first += kChapterLength) {
    std::set<std::string> found;
    for (int i = 0; i < kChapterLength; ++i) {
      const LevelDescription& level = LevelNamed(names[first + i]);
      EXPECT_EQ(level.boss.has_value(), i == kChapterLength - 1) << level.name;
      found.insert(level.weapon == LevelWeapon::Rifle ? "rifle" : "pistol");
      if (level.kind == LevelKind::Duel) found.insert("duel");
      if (level.kind == LevelKind::Bonus) found.insert("bonus");
      // Just the last fight of a level is looked at, so a wave in an earlier fight does not count
      // towards the mix.
      if (const auto& wave = level.fights.back().wave)
        found.insert(wave->kind == EnemyKind::Rider ? "riders" : "wave");
    }
    // A std::set iterates in sorted order, so the expected words must stay in alphabetical order.
    // A kind met several times in a chapter is held once.
    EXPECT_THAT(found, testing::ElementsAre("bonus", "duel", "pistol", "riders", "rifle", "wave"))
        << names[first];
  }
}

// Runs once for each name from PlayableLevels. GoogleTest builds a new fixture for each run, so
// the two sets of enemies below start empty every time.
class CampaignLevel : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Every scene is played as level number 1, with the first guns and with no window or lesson in the way.
  PlayerController& Begin() {
    Launch();
    Service<Scenes>().Load(level.name);
    AwaitSceneChange();
    bot.style = PlayStyle::Careless;
    EXPECT_TRUE(bot.PlayUntil([] { return GetInScene<LevelTimer>().LevelStarted; })) << Sight::ScreenName();
    return GetInScene<PlayerController>();
  }

  // Waits for every enemy in the fight to fire a shot that would have reached the player had he leaned out.
  void ExpectEveryoneToGetAShotIn(const PlayerController& player) {
    constexpr float kPatienceSeconds = 20;
    const Ref eye = player._currentPlayerTrigger->_ShootingPistolCamera;
    for (EnemyController* enemy : FindAllInScene<EnemyController>()) {
      // The pair of enemy and eye makes each living enemy prove himself once for each cover. A
      // repeated call at the same cover therefore adds just the newcomers, and with none of them
      // the wait below ends at once.
      if (enemy->_isDead || !_watched.insert({enemy, eye.Get()}).second) continue;
      _yetToHit.insert(enemy);
      enemy->FireEvent.Add(*this, [this, enemy, eye] {
        // An empty line cast means that nothing stands between his muzzle and the player's
        // leaning-out position. A blocked shot leaves him in the set, and he may clear himself
        // with a later one.
        if (!Physics::LineCast(enemy->SpawnBulletPoint->Position(), eye->Position())) _yetToHit.erase(enemy);
      });
    }
    hands.WaitUntil([this] { return _yetToHit.empty(); }, kPatienceSeconds);
    // The exchange empties the set while its old contents are reported, so an enemy who failed at
    // this cover is not reported again at the next.
    for (const EnemyController* enemy : std::exchange(_yetToHit, {})) {
      const Vec3 place = eye->Root().PointToLocal(enemy->Object().Position());
      ADD_FAILURE() << fmt::format("the enemy at ({:.1f}, {:.1f}, {:.1f}) cannot hit back", place.x, place.y,
                                   place.z);
    }
  }

  void ExpectTheCameraToStayOutOfWallsOnTheWalks(const PlayerController& player) {
    // The check hangs on the draw phase and goes on by itself while the test plays. The lambda is
    // mutable so that `reported` survives between frames and a long walk through a wall gives one
    // failure, not one for each frame.
    RunEveryFrame(Phase::Draw, player, [&player, reported = false]() mutable {
      if (!player.PlayerIsMoving || reported) return;
      const auto walls =
          Physics::OverlapSphere(player._camera->Position(), 0.15f, LayerMask::Of({layers::kGround}));
      reported = !walls.empty();
      if (reported) ADD_FAILURE() << "the camera cannot pass " << walls.front()->Describe();
    });
  }

  // False when none is in sight.
  bool ShootABarrel(const PlayerController& player) {
    // Needs a current cover, so call it just when Gunman::ReadyPlayer() holds.
    SceneObject& eye = *player._currentPlayerTrigger->_ShootingPistolCamera;
    for (Explosition* barrel : FindAllInScene<Explosition>()) {
      Collider* collider = barrel->Object().Find<Collider>();
      if (barrel->_isExploded || !collider) continue;
      const Vec3 centre = collider->WorldBounds().Centre();
      const auto hit = Physics::LineCast(eye.Position(), centre);
      const Vec3 place = eye.Root().PointToLocal(centre);
      // Measured from the root of the eye, so the box turns with the cover: under 5 to either side
      // and up to 25 ahead. Barrels of other fights fall outside it.
      const bool isInThisFight = std::abs(place.x) < 5 && place.z > 0 && place.z < 25;
      // The first thing on the line must be the barrel's own collider; with a crate in between,
      // the hit is the crate and the next barrel is tried.
      if (isInThisFight && hit && hit->collider.Get() == collider) return bot.gunman.ShootAt(*collider);
    }
    return false;
  }

  // Fires again at once, without going back to cover.
  void FollowUp() {
    constexpr Vec2 kOpenScreen{216, 400};
    hands.Down(kOpenScreen);
    hands.Wait(0.2f);
    hands.Up();
  }

  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works in
  // a member initialiser.
  const LevelDescription& level = LevelNamed(GetParam());

 private:
  std::set<std::pair<const EnemyController*, const SceneObject*>> _watched;
  std::set<const EnemyController*> _yetToHit;
};

TEST_P(CampaignLevel, EveryEnemyCanHitBackAndBeShotFromTheCoverThatFacesHim) {
  PlayerController& player = Begin();
  ExpectTheCameraToStayOutOfWallsOnTheWalks(player);
  Ref<PlayerTrigger> lastCover;
  int coversSeen = 0;
  // A win, a defeat and a bot that makes no more progress all end the loop; the check of Success
  // after it tells them apart.
  while (!player.Success && !player.FailLevel && !bot.IsStuck()) {
    if (Gunman::ReadyPlayer()) {
      // The exchange stores the current cover and yields the previous one, so the branch is taken
      // once on each change. lastCover starts null, which makes the first cover count too.
      if (std::exchange(lastCover, player._currentPlayerTrigger) != player._currentPlayerTrigger) {
        hands.Wait(2);
        Snapshot(fmt::format("{}-{}", level.name, ++coversSeen));
      }
      // Asked on every ready turn, before the bot shoots, because enemies may appear later at the
      // same cover and dead ones are skipped.
      ExpectEveryoneToGetAShotIn(player);
    }
    bot.TakeTurn();
  }
  EXPECT_TRUE(player.Success);
  EXPECT_EQ(coversSeen, level.kind == LevelKind::Duel ? 0 : CountOf(level.fights));
}

// Head shots, blast kills and combo need at least the value, shots and seconds at most the value,
// deaths exactly the value. With a value of 3, three shots pass and four do not, so an "at most"
// challenge starts out met and can be lost during play.
bool IsMet(const ChallengeDescription& challenge, const PlayerController& player) {
  switch (challenge.kind) {
    case ChallengeKind::HeadShots:
      return player._headShootStat >= challenge.value;
    case ChallengeKind::MostShots:
      return player._totalShot <= challenge.value;
    case ChallengeKind::BlastKills:
      return player.EnvironmentKillStat >= challenge.value;
    case ChallengeKind::MostSeconds:
      return GetInScene<LevelTimer>().timer <= static_cast<float>(challenge.value);
    case ChallengeKind::Deaths:
      return player.PlayerDieNumber == challenge.value;
    case ChallengeKind::Combo:
      return player.PlayerMaxCombo >= challenge.value;
    case ChallengeKind::Finish:
      return true;
  }
  return false;
}

TEST_P(CampaignLevel, AllItsChallengesCanBeMetInOneRun) {
  PlayerController& player = Begin();
  // True while the level has an unmet challenge of that kind. A level without the kind gives
  // false, so the bot plays on normally.
  const auto wants = [&](ChallengeKind kind) {
    return std::ranges::any_of(level.challenges, [&](const ChallengeDescription& challenge) {
      return challenge.kind == kind && !IsMet(challenge, player);
    });
  };
  while (!player.Success && !player.FailLevel && !bot.IsStuck()) {
    if (Gunman::ReadyPlayer() && wants(ChallengeKind::BlastKills) && ShootABarrel(player)) continue;
    // Head shots wait until the combo is met.
    bot.gunman.headShotShare = wants(ChallengeKind::HeadShots) && !wants(ChallengeKind::Combo) ? 1 : 0;
    // A shot that came off is followed at once by a second to build the combo. If none could be
    // fired, the bot takes an ordinary turn, which keeps the loop moving.
    if (wants(ChallengeKind::Combo) && bot.gunman.ShootOnce()) {
      FollowUp();
    } else {
      bot.TakeTurn();
    }
  }
  ASSERT_TRUE(player.Success);
  for (const ChallengeDescription& challenge : level.challenges) {
    EXPECT_TRUE(IsMet(challenge, player)) << "challenge " << &challenge - level.challenges.data() + 1;
  }
}

// The level name becomes the test's name, so it must be unique and hold just letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevel, testing::ValuesIn(PlayableLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
