/*
 * Checks the developer aids in a launched game: the overlay and its buttons, the quality that
 * follows the frame rate, the rate prompt, and the shooting range. The range's fixture builds on
 * the overlay's, since it reaches its scene through the overlay in a development build. There the
 * controls are pressed and released over simulated time, and the outcome is read from the scene's
 * own objects, such as bullets, guns and the player.
 */
#include "battle/player/PlayerController.h"
#include "battle/sample/Bullet.h"
#include "battle/sample/GunControlLegacy.h"
#include "battle/sample/PlayerManager.h"
#include "battle/sample/PlayerSyncLegacy.h"
#include "battle/sample/Walker.h"
#include "core/developer/DevelopmentBuildFps.h"
#include "core/developer/PerformanceCheck.h"
#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

class DeveloperTools : public GameTest {
 protected:
  // The flag is set on the running game, so the active scene is loaded once more for its objects
  // to start up under it.
  void LaunchBuild(bool development) {
    SaveAtLevel(2);
    Launch();
    Service<Display>().isDevelopmentBuild = development;
    Service<Scenes>().Load(Service<Scenes>().ActiveIndex());
    AwaitSceneChange();
  }
};

TEST_F(DeveloperTools, TheOverlayShowsOnlyInADevelopmentBuild) {
  LaunchBuild(false);
  EXPECT_FALSE(Sight::Shown("DeveloperOverlay"));
  EXPECT_EQ(GetInScene<DevelopmentBuildFps>(Inactive::Include).DebugButtonParent->ChildCount(), 0);

  LaunchBuild(true);
  Tap("DeveloperOverlay/Toggle");
  Tap("Exposure");
  EXPECT_EQ(GetInScene<DevelopmentBuildFps>().ShotableTimerText->Text(),
            ToText(GetInScene<PlayerController>()._shotableTime));
  const int money = Preferences::GetInt(SaveKeys::kMoney);
  Tap("Rich");
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney), money + 200000);
  Tap("Test video");
  EXPECT_THAT(ServiceLog::Names("video"), testing::Contains("test"));
  // One second longer than an ad lasts, so that the video is over before the next tap.
  hands.Wait(AdService::kAdSeconds + 1);
  Tap("Level 25");
  Snapshot("developer-overlay");
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 25);
  Tap("Delete save");
  EXPECT_FALSE(Preferences::Has(SaveKeys::kSceneIndex));
  EXPECT_FALSE(Preferences::Has(SaveKeys::kLevelNumber));
  Tap("Scenes/Level05");
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level05");
}

TEST_F(DeveloperTools, TenSlowSamplesLowerTheQualityAndAFastOneRestoresIt) {
  Launch();
  // Runs whole frames of equal length, for example 80 frames of 0.05 s for 4 seconds at 20 a
  // second, and gives the resolution in force at the end.
  const auto runAt = [&](float framesPerSecond, float seconds) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) runtime->RunFrame(1 / framesPerSecond);
    return Service<Display>().ActiveQuality().resolution;
  };
  runtime->HoldGameTime(true);  // as under an ad
  EXPECT_EQ(runAt(5, 10), kHighQuality.resolution);
  runtime->HoldGameTime(false);
  EXPECT_EQ(runAt(21.6f, 10), kHighQuality.resolution);
  // Two slow spells of four seconds add up across the fast one between them: the first leaves the
  // quality high, and the second lowers it.
  EXPECT_EQ(runAt(20, 4), kHighQuality.resolution);
  EXPECT_EQ(runAt(60, 2), kHighQuality.resolution);
  EXPECT_EQ(runAt(20, 4), kLowQuality.resolution);
  EXPECT_EQ(runAt(60, 1), kHighQuality.resolution);
}

// Plays on until so many more levels are won and left, and tells whether the rate prompt showed meanwhile.
bool RatePromptShowsWithin(Bot& bot, int wins) {
  const int until = Preferences::GetInt(SaveKeys::kLevelNumber) + wins;
  // Holds the level in which the last win came. The wait ends when that level has been left and
  // not at the win itself, so a prompt that shows in between is still seen.
  std::optional<Ref<SceneObject>> wonIn;  // empty again once that scene is gone
  bool shown = false;
  EXPECT_TRUE(bot.PlayUntil([&] {
    shown = shown || Sight::Shown("RatePrompt");
    if (!wonIn && Preferences::GetInt(SaveKeys::kLevelNumber) == until) wonIn = FindTagged("LevelPrefab");
    return shown || (wonIn && !*wonIn);
  }));
  return shown;
}

TEST_F(DeveloperTools, TheRatePromptComesAfterTheFifthWinOfARunUntilItIsDismissed) {
  SaveAtLevel(2);
  Launch();
  EXPECT_FALSE(RatePromptShowsWithin(bot, 4));
  // Four wins went before in the same run, so this is the fifth.
  EXPECT_TRUE(RatePromptShowsWithin(bot, 1));
  hands.Wait(1);
  Snapshot("rate-prompt");
  Tap("RatePrompt/Rate");
  EXPECT_FALSE(Sight::Shown("RatePrompt"));
  EXPECT_EQ(Preferences::GetInt("Rate"), 0);
  EXPECT_FALSE(RatePromptShowsWithin(bot, 2)) << "once in a run";

  // A new launch starts the count of wins afresh. Tapping Rate left the saved value at 0, so the
  // prompt comes back after five wins; Close saves 1, and then even six wins in another run bring
  // none.
  Launch();
  EXPECT_TRUE(RatePromptShowsWithin(bot, 5)) << "rating is not dismissing";
  Tap("RatePrompt/Close");
  EXPECT_EQ(Preferences::GetInt("Rate"), 1);
  Launch();
  EXPECT_FALSE(RatePromptShowsWithin(bot, 6));
}

class ShootingRange : public DeveloperTools {
 protected:
  // All of this happens in the constructor, so each test of this fixture begins inside the range
  // with its first gun in hand.
  ShootingRange() {
    LaunchBuild(true);
    Tap("DeveloperOverlay/Toggle");
    hands.ScrollTo("Scenes/ShootingRange");
    Tap("Scenes/ShootingRange");
    RunSeconds(1);
  }

  void Hold(Control control, float seconds) {
    Service<Input>().Press(control);
    RunSeconds(seconds);
    Service<Input>().Release(control);
    // The game gets two frames with the control up before the next step.
    RunFrames(2);
  }

  // The projectiles that leave the gun while the trigger is held.
  int FireFor(float seconds) {
    std::vector<Ref<Bullet>> seen;
    Service<Input>().Press(Control::LeftMouse);
    // The condition never holds, so the run lasts the full time and merely looks for new bullets
    // at each check. Each pellet of a shotgun is a bullet of its own, so one shot can count as 10.
    // The 2.5 seconds after the release are not counted, but they give the gun time to become
    // ready again.
    RunUntil(
        [&] {
          for (Bullet* bullet : FindAllInScene<Bullet>()) {
            if (std::ranges::find(seen, Ref{bullet}) == seen.end()) seen.emplace_back(bullet);
          }
          return false;
        },
        seconds);
    Service<Input>().Release(Control::LeftMouse);
    RunSeconds(2.5f);
    return static_cast<int>(seen.size());
  }

  // By the keys alone; he keeps facing +Z.
  void WalkTo(Vec3 place, float near = 0.3f) {
    for (int step = 0; step < 200; ++step) {
      const Vec3 way = Flattened(place - GetTagged("Player").Position());
      if (glm::length(way) < near) return;
      const bool sideways = std::abs(way.x) > std::abs(way.z);
      Hold(sideways ? (way.x > 0 ? Control::D : Control::A) : (way.z > 0 ? Control::W : Control::S), 0.1f);
      RunSeconds(0.2f);
    }
    FAIL() << "he never got there";
  }

  // Up the aisle between the two rows of stands, and up to the stand.
  void TakeGun(int id) {
    for (const GunAtDisplay* stand : FindAllInScene<GunAtDisplay>()) {
      if (stand->gunID != id) continue;
      const Vec3 place = stand->Object().Position();
      // First to the middle, then along it, and only then sideways, so that he does not run into
      // the stands between. He stops one unit short of the stand, which is near enough for E.
      WalkTo({0, 0, GetTagged("Player").Position().z});
      WalkTo({0, 0, place.z});
      WalkTo(place, 1);
    }
    Hold(Control::E, 0.1f);
    RunSeconds(1.5f);
  }

  static SampleGun& HeldGun() { return GetInScene<SampleGun>(); }
};

TEST_F(ShootingRange, EveryGunOfBothBuildsCanBeTakenAndFires) {
  Snapshot("range");
  // The second four guns are expected to fire like the first four: gun 5, like gun 1, gives 10.
  constexpr int kShotsInHalfASecond[] = {1, 10, 5, 1};
  for (int id = 0; id < 8; ++id) {
    TakeGun(id);
    ASSERT_EQ(PlayerManager::instance->equippedGun->gunID, id);
    EXPECT_EQ(FindAllInScene<SampleGun>().size(), 1u);
    EXPECT_EQ(FireFor(0.5f), kShotsInHalfASecond[id % 4]) << "gun " << id;
    Snapshot("range-gun" + std::to_string(id));
  }
}

TEST_F(ShootingRange, AShotKnocksATargetDownAndEndsInConcrete) {
  const SceneObject& target = *FindAllTagged("Generic").at(1);
  const float height = target.Position().y;
  // Never released, so the shot below is fired while aiming, with half the usual spread.
  Service<Input>().Press(Control::RightMouse);
  RunSeconds(1);
  EXPECT_NEAR(Camera::Main()->fieldOfView, HeldGun().aimFov, 0.1f);
  EXPECT_EQ(HeldGun().maxSpread, HeldGun().defaultMaxSpread / 2);

  Hold(Control::LeftMouse, 0.3f);
  EXPECT_FALSE(FindInScene<Bullet>());
  RunSeconds(2);
  EXPECT_LT(target.Position().y, height - 0.5f);
}

TEST_F(ShootingRange, HeNeitherFiresWhileReloadingOrRunningNorWithTheGunPutAway) {
  Hold(Control::R, 0.1f);
  // This runs into the reload. The pause at the end of FireFor lets the reload finish, so the same
  // call then gives one shot.
  EXPECT_EQ(FireFor(0.3f), 0);
  EXPECT_EQ(FireFor(0.3f), 1);

  Service<Input>().Press(Control::LeftShift);
  Hold(Control::W, 0.3f);
  Service<Input>().Release(Control::LeftShift);
  // Shift and W are both up by now, so the gun must also stay silent for the first 0.3 seconds
  // after a run.
  EXPECT_EQ(FireFor(0.3f), 0);
  Hold(Control::S, 0.3f);

  Service<Input>().Scroll(-1);
  RunSeconds(1);
  EXPECT_EQ(FireFor(0.3f), 0);
  TakeGun(1);
  EXPECT_EQ(FireFor(0.3f), 10);
  Hold(Control::R, 1.5f);
  EXPECT_TRUE(PlayerSyncLegacy::instance->AreArmsReloading());
  EXPECT_TRUE(RunUntil([] { return HeldGun().CanFire(); }, 2));
}

TEST_F(ShootingRange, AShotgunPutAwayInItsCoolDownFiresAgainWhenItIsNextTaken) {
  TakeGun(1);
  // Pressed for two frames only and put away at once, so that the gun leaves his hand while still
  // cooling down.
  Service<Input>().Press(Control::LeftMouse);
  RunFrames(2);
  Service<Input>().Release(Control::LeftMouse);
  Service<Input>().Scroll(-1);
  RunSeconds(1.5f);
  Service<Input>().Scroll(1);
  RunSeconds(1.5f);
  // Scrolling back gives gun 0, so gun 1 has to be taken from its stand again, which is the case
  // under test.
  ASSERT_EQ(PlayerManager::instance->equippedGun->gunID, 0);
  TakeGun(1);
  EXPECT_EQ(FireFor(0.3f), 10);
}

TEST_F(ShootingRange, HeTurnsWithTheMouseWalksWhereHeLooksAndJumps) {
  const SceneObject& player = GetTagged("Player");
  const Vec3 start = player.Position();
  Service<Input>().Press(Control::W);
  // W stays down while the mouse turns him. At a yaw of 0 he faces +Z and at 90 he faces +X, so
  // the gain in x shows that W follows his view.
  RunUntil([&] {
    Service<Input>().MoveMouse({}, {40, 0});
    return DeltaAngle(90, player.Euler().y) >= 0;
  });
  RunSeconds(1);
  EXPECT_GT(player.Position().x, start.x + 2);
  Hold(Control::Space, 0.2f);
  EXPECT_GT(player.Position().y, start.y + 0.4f);

  EXPECT_TRUE(Service<Input>().cursor.locked);
  Hold(Control::Escape, 0.1f);
  EXPECT_FALSE(Service<Input>().cursor.locked);
}

TEST_F(ShootingRange, TheFreedMouseWearsTheGamesPointerShowsAClickAndLeavesTheArrowToOtherScenes) {
  // A reference, so each check below reads the cursor as it is at that moment.
  const CursorState& cursor = Service<Input>().cursor;
  Hold(Control::Escape, 0.1f);
  ASSERT_FALSE(cursor.locked);
  EXPECT_EQ(cursor.picture, Sprite::Named("pointer"));
  EXPECT_EQ(cursor.hotSpot, Vec2(24, 5));

  Service<Input>().MoveMouse(Service<Display>().size / 2.0f, {});
  Hold(Control::LeftMouse, 0.05f);
  EXPECT_EQ(cursor.picture, Sprite::Named("hand"));
  RunSeconds(0.5f);
  EXPECT_EQ(cursor.picture, Sprite::Named("pointer"));

  Tap("DeveloperOverlay/Toggle");
  hands.ScrollTo("Scenes/Start");
  Tap("Scenes/Start");
  // Without a picture the system's own arrow shows, and the hot spot has to go back to its corner
  // along with it.
  EXPECT_FALSE(cursor.picture);
  EXPECT_EQ(cursor.hotSpot, Vec2(0));
}

}  // namespace
