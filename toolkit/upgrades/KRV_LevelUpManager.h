// One value, such as experience, and the level that a table of thresholds derives from it. A button adds to
// the value after a money test, and the value is handed on to a health, an integer asset and weapons. It
// never takes the money: a scene that charges does so through its own wiring.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Health;
class KRV_Weapon;
class UiImage;
class UiText;

class KRV_LevelUpManager : public Component {
 public:
  KRV_LevelUpManager();

  void IncreaseMore();
  // The text arguments below are for the wiring's sake, and are not used.
  void AddXP(int Value, std::string_view LevelUpName = {});
  // The value may go below 0.
  void RemoveXP(int Value, std::string_view LevelUpName = {});
  void SaveCurrentXP();
  void LoadCurrentXP();

  void CheckCurrentValueAndUpdateLevel(int Value, std::string_view LevelUpName = {});
  // A value below the first threshold, or at the last, gives the level found before.
  int ReturnLevelFromCurrentValue(int XP, std::string_view LevelUpName = {});
  int ReturnLevelMin(std::string_view Value, int Level) const;
  // At level 0 this is the first threshold, with which a fresh manager starts.
  int ReturnLevelMax(std::string_view Value, int Level) const;
  Routine CheckHaveEnougMoneyDelay();

  std::vector<int> LevelUpSystem;           // the value at which each level begins
  std::vector<int> Attack, Health, Defend;  // tables for the designer's reference
  int SetLevelFromHere = 0;                 // the level to start at, unless 0
  std::string CurrentSaveName;
  bool _SaveCurrentXP = false;
  int CurrentLevel = 0;
  int _CurrentValue = 0;
  Ref<KRV_LevelUpManager> _PriceOfValue;  // its thresholds are this one's prices
  Ref<KRVIntVariables> Money;             // optional, like the targets and the displays below
  int IncreaseNumber = 0;

  Ref<KRV_Health> _health;
  Ref<KRVIntVariables> NumberValue;
  std::vector<Ref<KRV_Weapon>> Weapon;

  Ref<UiImage> Bar;
  std::vector<Ref<UiText>> LevelNames;
  Ref<UiText> _CurrenValueText, _CurrenValueNextLevelText, _CurrentPriceText;

  KRVEventInt AddedXP;
  KRVEventInt RemoveFromXP;
  KRVEventInt UpdatedLevel;  // after every computation, changed or not
  Event<> NoEnoughMoney;
  Event<> NoEnoughMoneyInStart;
  Event<> HaveEnoughMoney;  // more than the price
  Event<> SuccessForNextLevel;
  int TempLevelForCheckSuccess = 0;
  int _CurrentLevelFinder = 0;

 private:
  void OnWake() override { LoadCurrentXP(); }
  void OnEnable() override;
  void OnStart() override;

  int Price() const { return _PriceOfValue->LevelUpSystem.at(CurrentLevel); }
  bool LacksMoney() const { return Money && Money->Value < Price(); }
  bool HasMoneyToSpare() const { return Money && Money->Value > Price(); }
  void ChangeValue(double change, const KRVEventInt& changed);
  void ApplyValue();
  void ShowValue();
};
