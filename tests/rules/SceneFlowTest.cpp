/*
 * Checks that progress and switches survive the way between the stored preferences, the menu
 * controller and the save manager. A test first writes the preferences, then starts the flow,
 * which reads them, and then compares both the live state and what has been stored again.
 */
#include "core/flow/MenuController.h"
#include "core/flow/SaveKeys.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Display.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "tests/support/RuntimeTest.h"

namespace {

// A scene's save manager and menu controller, with the level scenes at build indices 1 to 40.
class SceneFlowTest : public RuntimeTest {
 protected:
  void StartFlow() {
    menu = Make<MenuController>([&](MenuController& made) {
      made.sceneStartIndex = 1;
      made.MaxRandomScene = 40;
      made.Mixer = CreateAsset<AudioMixer>("Mixer");
    });
    saves = Make<SaveLoadManager>([&](SaveLoadManager& made) { made._MenuController = menu; });
    // The two refer to each other, so one link can only be set once both exist. It has to be there
    // before the first frame runs.
    menu->_SaveLoadManager = saves;
    RunFrames();
  }

  // Call this before StartFlow, so that the values are there when they are read.
  static void SaveAt(int sceneIndex, int level) {
    Preferences::SetInt(SaveKeys::kSceneIndex, sceneIndex);
    Preferences::SetInt(SaveKeys::kReloadSceneIndex, sceneIndex);
    Preferences::SetInt(SaveKeys::kLevelNumber, level);
    Preferences::SetString(SaveKeys::kLevelLabel, "LEVEL " + std::to_string(level));
  }

  Ref<MenuController> menu;
  Ref<SaveLoadManager> saves;
};

TEST_F(SceneFlowTest, AWinInTheLastLevelSceneGoesRoundWhileTheNumberGoesOn) {
  SaveAt(40, 40);
  StartFlow();
  menu->currentSceneIndex = 40;
  menu->SaveForNextIndexWhenWin();
  // Past MaxRandomScene the scene index returns to sceneStartIndex, so 40 is followed by 1, while
  // the level number simply goes on to 41.
  EXPECT_EQ(menu->currentSceneIndex, 1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex), 1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kReloadSceneIndex), 1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 41);
  EXPECT_EQ(Preferences::GetString(SaveKeys::kLevelLabel), "LEVEL 41");
}

TEST_F(SceneFlowTest, StoredSwitchesReadAnyOtherValueAsTheirDefault) {
  SaveAt(3, 3);
  Preferences::SetInt("Haptic", 5);
  Preferences::SetInt("MuteAudio", 1);
  Preferences::SetInt("FPS", 1);
  Preferences::SetInt("Shadow", 7);
  StartFlow();
  EXPECT_FALSE(menu->_Haptic);
  EXPECT_FALSE(Device::Get().hapticsEnabled);
  // A stored 1 silences the mixer.
  EXPECT_EQ(menu->Mixer->Parameter("GlobalVolume"), AudioMixer::kSilentDecibels);
  EXPECT_EQ(Service<Display>().targetFrameRate, 120);
  EXPECT_FALSE(menu->Shadow);
  // The 7 is not just read as off but also replaced in the store.
  EXPECT_EQ(Preferences::GetInt("Shadow"), 0);

  menu->ChangeFPS();
  EXPECT_EQ(Service<Display>().targetFrameRate, 60);
  EXPECT_EQ(Preferences::GetInt("FPS"), 0);
}

// The scene may save both switches whenever one is applied: the sound's must be read by then.
TEST_F(SceneFlowTest, SavingTheSwitchesAsTheyAreAppliedKeepsBoth) {
  SaveAt(3, 3);
  Preferences::SetInt("Haptic", 1);
  Preferences::SetInt("MuteAudio", 0);
  Preferences::SetInt("GameStartFirstTime", 1);
  Ref<SaveLoadManager> early;
  menu = Make<MenuController>([&](MenuController& made) {
    made.HapticOrAudioUpdated.Add(*this, [&early] { early->SettingsDataSave(); });
  });
  saves = Make<SaveLoadManager>([&](SaveLoadManager& made) {
    made._MenuController = menu;
    // The handler above uses this Ref, and it may run while Make is still at work, before saves
    // has its value. Setting it here makes it ready in time.
    early = made;
  });
  menu->_SaveLoadManager = saves;
  RunFrames();
  EXPECT_EQ(Preferences::GetInt("Haptic"), 1);
  EXPECT_EQ(Preferences::GetInt("MuteAudio"), 0);
  // A stored 0 reads as true here: the field is true while the sound is on.
  EXPECT_TRUE(menu->_MuteAudio);
}

}  // namespace
