/*
 * Starts the game from different saved preferences and checks which scene opens, what the screen
 * shows and what is written back. Preferences set before a launch are its input, and those read
 * afterwards are its result.
 */
#include "content/Game.h"
#include "content/scenes/BuildOrder.h"
#include "core/flow/MenuController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "tests/game/GameTest.h"

namespace {

using testing::Contains;

class StartUp : public GameTest {};

TEST_F(StartUp, AFreshInstallOpensLevelOneAndSavesItsPosition) {
  Launch();
  EXPECT_EQ(Service<Scenes>().ActiveIndex(), kFirstLevelScene);
  EXPECT_THAT(Sight::Texts(), Contains("LEVEL 1"));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex), kFirstLevelScene);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 1);
}

TEST_F(StartUp, WithoutRemoteSettingsTheTitleStaysForSevenSeconds) {
  LaunchGame(Preferences::Store());
  // Just short of the seven seconds; the further half second below reaches 7.4, past them.
  RunSeconds(6.9f);
  EXPECT_EQ(Service<Scenes>().ActiveIndex(), kStartScene);
  EXPECT_THAT(Sight::Texts(), Contains("DUSTVANE"));
  Snapshot("title");
  RunSeconds(0.5f);
  EXPECT_EQ(Service<Scenes>().ActiveIndex(), kFirstLevelScene);
}

TEST_F(StartUp, ASavedSceneThatIsNoLevelLoadsTheFirstAndKeepsTheLevelNumber) {
  // These lie on both sides of the level scenes, which end at 36, so 37 is the first index beyond
  // them.
  for (const int scene : {-3, kStartScene, 37, 9999}) {
    SaveAtLevel(7);
    // Saving comes first, so that the bad scene index is the one that stands at launch while the
    // level number remains 7.
    Preferences::SetInt(SaveKeys::kSceneIndex, scene);
    Launch();
    EXPECT_EQ(Service<Scenes>().ActiveIndex(), kFirstLevelScene) << scene;
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kReloadSceneIndex), kFirstLevelScene) << scene;
    EXPECT_THAT(Sight::Texts(), Contains("LEVEL 7")) << scene;
  }
}

TEST_F(StartUp, EverySettingTakesEffectAndSurvivesARelaunch) {
  const auto settings = [] {
    return std::tuple{GetInScene<MenuController>().Mixer->Parameter("GlobalVolume"),
                      Device::Get().hapticsEnabled, GetInScene<Light>().shadows,
                      Service<Display>().targetFrameRate};
  };
  SaveAtLevel(2);
  Launch();
  EXPECT_EQ(settings(), std::tuple(0.f, true, Shadows::None, 60));

  for (const char* button : {"Settings/Gear", "Settings/sound", "haptics", "shadow", "fps"}) Tap(button);
  Snapshot("settings");
  const std::tuple changed{-80.f, false, Shadows::Soft, 120};
  EXPECT_EQ(settings(), changed);
  // The test writes no preferences between the two launches, so the four changed values have to
  // come through the second start by themselves.
  Launch();
  EXPECT_EQ(settings(), changed);
}

}  // namespace
