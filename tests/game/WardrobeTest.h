// The base of the tests of the character screen, the hat menu and the stat-upgrade window.
#pragma once

#include "battle/player/PlayerController.h"
#include "core/economy/MoneyController.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "platform/services/AdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/ui/UiControl.h"
#include "tests/game/GameTest.h"
#include "toolkit/health/KRV_Health.h"

class WardrobeTest : public GameTest {
 protected:
  void LaunchWith(int level, int money, int stars) {
    SaveAtLevel(level);
    Preferences::SetInt(SaveKeys::kMoney, money);
    Preferences::SetInt(SaveKeys::kStars, stars);
    Launch();
  }

  void OpenCharacter(const std::string& name) {
    Tap("CharactersTab");
    Tap("CharacterList/" + name);
    RunSeconds(0.6f);
  }

  // Taps a button that asks for a video, which ends in that way.
  void TapForVideo(std::string_view path, VideoEnding ending) {
    AdService::Get().ScriptEnding(ending);
    Tap(path);
    RunSeconds(0.6f);
  }

  void Look(std::string_view state) {
    RunSeconds(0.4f);
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty()) << state;
    Snapshot(state);
  }

  static PlayerController& Player() { return GetInScene<PlayerController>(); }
  static CharacterManager& Characters() { return GetInScene<CharacterManager>(); }
  static CharacterPreview& Figures() { return *Characters()._characterPreview; }
  static int SavedMoney() { return Preferences::GetInt(SaveKeys::kMoney); }
  static int SavedStars() { return Preferences::GetInt(SaveKeys::kStars); }
};
