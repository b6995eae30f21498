/*
 * Keeps one number and finds its level by searching a table of thresholds. AddXP and RemoveXP both
 * go through ChangeValue, which updates the level, raises the events and saves. IncreaseMore puts
 * a money test before that, then hands the value to the targets and displays, which a bare AddXP
 * leaves as they were. The price is the threshold that another manager holds at this one's level.
 */
#include "toolkit/upgrades/KRV_LevelUpManager.h"

#include <algorithm>

#include "platform/math/Numbers.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/health/Damage.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr int kReferenceLevels = 101;
constexpr float kRecheckSeconds = 0.5f;

// The share of the level's way that the value has come, unclamped. A level whose two thresholds are equal has
// no way to go: it is all gone once the value has reached them.
float ShareOfLevel(int value, int low, int high) {
  // Equal thresholds would make Remap divide by zero. Otherwise 150 between 100 and 300 gives 50 /
  // 200 = 0.25.
  if (high == low) return value >= high ? 1.f : 0.f;
  return KRV_Math::Remap(static_cast<float>(value), static_cast<float>(low), static_cast<float>(high), 0, 1);
}

}  // namespace

KRV_LevelUpManager::KRV_LevelUpManager() {
  for (int level = 0; level < kReferenceLevels; ++level) {
    Attack.push_back(25 * (level + 1));
    Health.push_back(level == 0 ? 100 : 500 * level);
    Defend.push_back(5 * (level + 1));
  }
}

void KRV_LevelUpManager::OnEnable() {
  if (HasMoneyToSpare()) HaveEnoughMoney();
}

void KRV_LevelUpManager::OnStart() {
  // A set level overrides the loaded value with its own threshold: level 2 of {0, 100, 300, 600}
  // starts at 300, from which the next line finds level 2 again.
  if (SetLevelFromHere != 0) _CurrentValue = ReturnLevelMin({}, SetLevelFromHere);
  CheckCurrentValueAndUpdateLevel(_CurrentValue);
  // With {100, 200, 400}, a fresh manager is at level 0 and takes on 100. This precedes ApplyValue
  // so that the targets receive the starting value and not 0.
  if (_CurrentValue == 0) _CurrentValue = ReturnLevelMax({}, CurrentLevel);
  ApplyValue();
  ShowValue();
  // Price() reads _PriceOfValue, so that must be set wherever this text or Money is.
  if (_CurrentPriceText) _CurrentPriceText->SetText(ToText(Price()));
  if (LacksMoney()) NoEnoughMoneyInStart();
}

// Money equal to the price is enough to go ahead, but does not raise HaveEnoughMoney. Success is
// raised once, even when the step crosses several thresholds, and after the targets and displays
// are up to date.
void KRV_LevelUpManager::IncreaseMore() {
  if (LacksMoney()) return NoEnoughMoney();
  if (HasMoneyToSpare()) HaveEnoughMoney();
  TempLevelForCheckSuccess = CurrentLevel;
  AddXP(IncreaseNumber, CurrentSaveName);
  ApplyValue();
  ShowValue();
  if (CurrentLevel > TempLevelForCheckSuccess) SuccessForNextLevel();
  StartRoutine(CheckHaveEnougMoneyDelay());
}

// Money and price are both read after the wait, so a charge made by the wiring and a new level's
// price count by then.
Routine KRV_LevelUpManager::CheckHaveEnougMoneyDelay() {
  co_await RealSeconds{kRecheckSeconds};
  if (LacksMoney()) NoEnoughMoney();
}

void KRV_LevelUpManager::AddXP(int Value, std::string_view) { ChangeValue(Value, AddedXP); }

void KRV_LevelUpManager::RemoveXP(int Value, std::string_view) {
  // Widened before the sign is turned, because negating the lowest int would overflow.
  ChangeValue(-static_cast<double>(Value), RemoveFromXP);
}

// The level is settled before the event, so listeners see a CurrentLevel that fits the new value.
// Saving comes last and stores whatever they leave in _CurrentValue.
void KRV_LevelUpManager::ChangeValue(double change, const KRVEventInt& changed) {
  _CurrentValue = ToInt(_CurrentValue + change);
  CheckCurrentValueAndUpdateLevel(_CurrentValue);
  changed(_CurrentValue);
  SaveCurrentXP();
}

void KRV_LevelUpManager::SaveCurrentXP() {
  if (_SaveCurrentXP) Preferences::SetInt(CurrentSaveName, _CurrentValue);
}

void KRV_LevelUpManager::LoadCurrentXP() {
  if (_SaveCurrentXP) _CurrentValue = Preferences::GetInt(CurrentSaveName, _CurrentValue);
}

void KRV_LevelUpManager::CheckCurrentValueAndUpdateLevel(int Value, std::string_view) {
  CurrentLevel = ReturnLevelFromCurrentValue(Value);
  UpdatedLevel(CurrentLevel);
}

int KRV_LevelUpManager::ReturnLevelFromCurrentValue(int XP, std::string_view) {
  // The level is the index before the first threshold above the value, so the table must ascend.
  // With {100, 200, 400}, 250 stops at 400, index 2, and gives level 1. The result is remembered,
  // and so even a mere query affects what a later value outside the table gets.
  const auto above = std::ranges::find_if(LevelUpSystem, [XP](int threshold) { return threshold > XP; });
  if (above != LevelUpSystem.begin() && above != LevelUpSystem.end()) {
    _CurrentLevelFinder = static_cast<int>(above - LevelUpSystem.begin()) - 1;
  }
  return _CurrentLevelFinder;
}

// Level 0 begins at 0, whatever the first threshold is.
int KRV_LevelUpManager::ReturnLevelMin(std::string_view, int Level) const {
  return Level == 0 ? 0 : LevelUpSystem.at(Level);
}

int KRV_LevelUpManager::ReturnLevelMax(std::string_view, int Level) const {
  return LevelUpSystem.at(Level == 0 ? 0 : Level + 1);
}

void KRV_LevelUpManager::ApplyValue() {
  if (_health) {
    _health->Max = _CurrentValue;
    _health->SetHealthAi(_CurrentValue);
  }
  if (NumberValue) NumberValue->Value = _CurrentValue;
  // The weapons are used untested, so the list must hold no unset entry.
  for (const Ref<KRV_Weapon>& weapon : Weapon) weapon->Attack = _CurrentValue;
}

void KRV_LevelUpManager::ShowValue() {
  for (const Ref<UiText>& text : LevelNames) text->SetText(ToText(CurrentLevel));
  if (Bar) {
    const int low = ReturnLevelMin({}, CurrentLevel);
    // Takes the next threshold directly, as ReturnLevelMax gives the first one at level 0. With
    // {100, 200, 400} and value 100 the bar shows 100 / 200 = 0.5. The search finds at most the
    // last level but one, so a table of two or more has this element.
    Bar->SetFillAmount(ShareOfLevel(_CurrentValue, low, LevelUpSystem.at(CurrentLevel + 1)));
  }
  if (_CurrenValueText) _CurrenValueText->SetText(ToText(_CurrentValue));
  if (_CurrenValueNextLevelText) _CurrenValueNextLevelText->SetText(ToText(ReturnLevelMax({}, CurrentLevel)));
}
