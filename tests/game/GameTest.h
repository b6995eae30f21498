// The base of tests that launch the whole game and play it by touch. A test prepares the save and the remote
// settings, launches, and then only looks and touches:
//
//   SaveAtLevel(5);
//   Preferences::SetInt(SaveKeys::kMoney, 900);
//   Launch();
//   Tap("Settings/Gear");
#pragma once

#include "core/flow/SaveKeys.h"
#include "platform/scene/Find.h"
#include "platform/storage/Preferences.h"
#include "tests/support/RuntimeTest.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Sight.h"

class GameTest : public RuntimeTest {
 protected:
  // A term without a text fails the test.
  ~GameTest() override;

  // Writes the level position into the save.
  void SaveAtLevel(int level);
  // Starts the game over the save as it stands, after quitting it if it runs, and waits for the level's
  // scene. The wall clock goes on from where it is.
  void Launch();
  // Launches over a save at that level, with those remote settings.
  void LaunchAt(int level, std::string settings = "{}");

  // Waits for a control on that path (see Sight::Matches), taps it, and lets the screen answer. Throws, and
  // so ends the test, when none becomes pressable.
  void Tap(std::string_view path);
  // Waits until a scene has been loaded since the last launch or tap began, and for that scene's start.
  void AwaitSceneChange();
  // When the variable DUSTVANE_SHOTS names a folder, saves the screen there.
  void Snapshot(std::string_view name);

  // A JSON object for the next launch; the shipped settings unless a test sets it.
  std::optional<std::string> remoteSettings;
  Bot bot{[this] { RunFrames(); }, PlayStyle::Good, 1};
  Hands& hands = bot.hands;

 private:
  Ref<SceneObject> _sceneRoot;  // of the scene in which the last launch or tap began
};
