/*
 * Launches the whole game over a prepared save and drives it by touch. SaveAtLevel writes the
 * level's keys, Launch restarts the runtime over the same store and hands in the remote settings,
 * and Tap and AwaitSceneChange wait for the screen. Launch and Tap note the current LevelPrefab in
 * _sceneRoot, and a scene change is recognised by that reference going null.
 */
#include "tests/game/GameTest.h"

#include <cstdlib>

#include "content/Game.h"
#include "content/levels/LevelFile.h"
#include "content/scenes/BuildOrder.h"
#include "platform/host/Screen.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/WallClock.h"
#include "platform/storage/AssetFiles.h"
#include "platform/text/Translations.h"

namespace {

constexpr float kPatienceSeconds = 15;
constexpr float kAnswerSeconds = 0.5f;

}  // namespace

GameTest::~GameTest() { EXPECT_THAT(Translations::MissingTerms(), testing::IsEmpty()); }

void GameTest::SaveAtLevel(int level) {
  // Levels past the last scene start again from the first: with 30 level names, level 31 gives (31
  // - 1) % 30 = 0.
  const int scene = kFirstLevelScene + (level - 1) % CountOf(LevelNames("Level"));
  Preferences::SetInt(SaveKeys::kSceneIndex, scene);
  Preferences::SetInt(SaveKeys::kReloadSceneIndex, scene);
  Preferences::SetInt(SaveKeys::kLevelNumber, level);
  Preferences::SetString(SaveKeys::kLevelLabel, "LEVEL " + ToText(level));
}

void GameTest::Launch() {
  runtime->Quit();
  // The store and the time are taken before Relaunch and handed to the new run, so that both carry
  // over.
  const auto store = Preferences::Store();
  const Date now = WallClock::Now();
  Relaunch();
  WallClock::Set(now);

  LaunchGame(store);
  // As in the game, the settings come after the start scene's start, so their lists hold over the local ones.
  RunFrames(2);
  _sceneRoot = FindTagged("LevelPrefab");
  RemoteSettings::InitializeWith(remoteSettings.value_or(ReadAsset("remote-settings.json")));
  AwaitSceneChange();
}

void GameTest::LaunchAt(int level, std::string settings) {
  remoteSettings = std::move(settings);
  SaveAtLevel(level);
  Launch();
}

void GameTest::Tap(std::string_view path) {
  _sceneRoot = FindTagged("LevelPrefab");
  if (!hands.Tap(path, kPatienceSeconds)) {
    throw std::runtime_error(
        fmt::format("nothing to press at {} on the screen {}", path, Sight::ScreenName()));
  }
  hands.Wait(kAnswerSeconds);
}

void GameTest::AwaitSceneChange() {
  if (!hands.WaitUntil([this] { return !_sceneRoot; }, kPatienceSeconds))
    throw std::runtime_error("the scene did not change");
  hands.Wait(kAnswerSeconds);
  _sceneRoot = FindTagged("LevelPrefab");
}

void GameTest::Snapshot(std::string_view name) {
  if (const char* folder = std::getenv("DUSTVANE_SHOTS"))
    TakeScreenshot().SavePng(fmt::format("{}/{}.png", folder, name));
}
