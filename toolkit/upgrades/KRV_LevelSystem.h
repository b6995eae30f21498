// Named upgrade levels that are bought with money or granted, and the setter that turns levels into values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"
#include "toolkit/values/TypedEvents.h"

class UiText;

namespace KRV_Tools::AI {

struct LevelSystemManagerClass {
  bool IsPastMax() const { return Level->Value > MaxLevel; }
  float NextPrice() const { return Price->Value.at(Level->Value); }
  bool CanPay() const { return NextPrice() <= static_cast<float>(Money->Value); }

  std::string LevelName = "Level Name";  // also the preference key of its level
  Ref<KRVIntVariables> Level;            // from 0
  Ref<KRVIntVariables> Money;
  Ref<KRVFloatListVariables> Price;  // of the next level, for each level from 0 to `MaxLevel`
  int MaxLevel = 0;                  // the last level from which one more can be had
  int _CurrentLevel = 0;
  Ref<UiText> LevelPrice, CurrentLevelText;  // optional
  KRVEventInt LevelValueUpdateEvent;
  Event<> NoMoney;
  Event<> ReachMaxSize;
  Event<> HasMoney;
};

// The operations pass over a name that no entry has.
class KRV_LevelSystem : public Component {
 public:
  using LevelSystemClickAction = Event<>;
  // Makes every enabled level system check its money again.
  static inline LevelSystemClickAction OnClicked;

  bool IsEnoughMoney(std::string_view LevelName) const;
  // Whether an entry of that name has a level left.
  bool CanRise(std::string_view LevelName) const { return FirstOpen(LevelName) != nullptr; }
  // Lowers the money asset only: the caller saves it.
  void IncreaseLevel(std::string_view LevelName);
  void IncreaseLevelWithRewarded(std::string_view LevelName);

  void SaveLevel();
  void LoadLevel();
  void UpdateText();
  void CheckMoneyForAllButton();
  void UpdatePlayerLevelsOnStart();
  static std::string RemoveLeadingZeros(std::string_view text);

  // For developers. The first empties the whole preference store.
  void DeleteAllFilesAndResetLevel();
  void Test() const;

  std::vector<LevelSystemManagerClass> _LevelSystemManager;

 private:
  void OnWake() override { LoadLevel(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { OnClicked.Remove(*this); }

  LevelSystemManagerClass* Named(std::string_view name);
  const LevelSystemManagerClass* FirstOpen(std::string_view name) const;
  void Raise(LevelSystemManagerClass& entry);
};

struct LevelSystemSetterClass {
  Ref<KRVIntVariables> Level;
  Ref<KRVFloatListVariables> LevelValueFromIndex;
  KRVEventFloat UpdateValueEvent;
};

class KRV_LevelSystemSetter : public Component {
 public:
  // An entry whose level lies outside its list raises nothing.
  void UpdateValueFromlist();

  std::vector<LevelSystemSetterClass> _LevelSystemSetter;

 private:
  void OnStart() override { UpdateValueFromlist(); }
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::KRV_LevelSystem;
using KRV_Tools::AI::KRV_LevelSystemSetter;
using KRV_Tools::AI::LevelSystemManagerClass;
using KRV_Tools::AI::LevelSystemSetterClass;
