// The level scene's driver of the time race: it feeds the race the remote settings, tells it of each level's
// start and win, counts the race's own level number and pays the prize in money or stars.
#pragma once

#include "platform/scene/Component.h"

class MoneyController;
class ObjectTemplate;

namespace OstraGames::Internal::MetaSystems {
class TimeRaceManager;
}

class TimeRaceController : public Component {
 public:
  static constexpr char kLevelKey[] = "TimeRace_Sample_Level";
  static constexpr int kPaysMoney = 0, kPaysStars = 1;  // any other price type pays nothing

  // From 1; it moves on as each won level's race panel, if any, is dismissed.
  static int CurrentLevel();

  void OnLevelStart();
  void CompleteLevel();
  // For developers.
  void CompleteLevelTest();
  void Add10MinTest();

  Ref<OstraGames::Internal::MetaSystems::TimeRaceManager> _manager;
  Ref<MoneyController> _moneyController;
  int PriceType = kPaysMoney;
  Ref<SceneObject> SpawnPoint;
  // Each holds a UIAnimation, which is aimed at the currency's counter.
  Ref<ObjectTemplate> MoneyAnimation, StarAnimation;

 private:
  void OnStart() override;
  void Pay(int amount);
  void Complete(bool startNext);
};
