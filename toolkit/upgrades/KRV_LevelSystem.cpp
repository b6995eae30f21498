/*
 * Runs named upgrades, each entry tying a level asset to a price list and a money asset. Levels
 * are read from the preferences on waking. A purchase finds its entry by name, tests the maximum,
 * then the money, pays, and goes through Raise, which a rewarded raise enters without paying.
 * Prices are looked up by the current level, so that order matters. The entries' events tell the
 * wired buttons the outcome, and the static OnClicked makes the enabled systems test their money
 * again.
 */
#include "toolkit/upgrades/KRV_LevelSystem.h"

#include <algorithm>

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"

namespace KRV_Tools::AI {

void KRV_LevelSystem::OnEnable() {
  OnClicked.AddOnce(*this, &KRV_LevelSystem::CheckMoneyForAllButton);
  CheckMoneyForAllButton();
}

void KRV_LevelSystem::OnStart() {
  UpdateText();
  CheckMoneyForAllButton();
}

// Gives the first entry of that name, even one past its maximum. The pointer leads into the
// vector, so it must not be kept across a change of the list.
LevelSystemManagerClass* KRV_LevelSystem::Named(std::string_view name) {
  const auto entry = std::ranges::find(_LevelSystemManager, name, &LevelSystemManagerClass::LevelName);
  return entry == _LevelSystemManager.end() ? nullptr : &*entry;
}

// Passing over entries beyond their maximum also keeps the caller's CanPay from asking for a price
// that the list need not have.
const LevelSystemManagerClass* KRV_LevelSystem::FirstOpen(std::string_view name) const {
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) {
    if (entry.LevelName == name && !entry.IsPastMax()) return &entry;
  }
  return nullptr;
}

bool KRV_LevelSystem::IsEnoughMoney(std::string_view LevelName) const {
  const LevelSystemManagerClass* entry = FirstOpen(LevelName);
  return entry && entry->CanPay();
}

void KRV_LevelSystem::IncreaseLevel(std::string_view LevelName) {
  LevelSystemManagerClass* entry = Named(LevelName);
  if (!entry) return;
  // This test has to come before CanPay. With a MaxLevel of 2 and three prices, level 3 would ask
  // for a fourth price, and at() would throw.
  if (entry->IsPastMax()) return entry->ReachMaxSize();
  if (!entry->CanPay()) return entry->NoMoney();
  // Paid before the raise, because NextPrice looks up the current level and would otherwise charge
  // for the following one.
  entry->Money->DecreaseValue(ToInt(entry->NextPrice()));
  Raise(*entry);
  CheckMoneyForAllButton();
}

void KRV_LevelSystem::IncreaseLevelWithRewarded(std::string_view LevelName) {
  LevelSystemManagerClass* entry = Named(LevelName);
  if (!entry) return;
  if (entry->IsPastMax()) return entry->ReachMaxSize();
  Raise(*entry);
}

// The asset is raised first, since saving, the event and the texts all read it. Listeners of the
// event still find the old number in _CurrentLevel.
void KRV_LevelSystem::Raise(LevelSystemManagerClass& entry) {
  entry.Level->IncreaseValue(1);
  SaveLevel();
  entry.LevelValueUpdateEvent(entry.Level->Value);
  entry._CurrentLevel = entry.Level->Value;
  UpdateText();
}

void KRV_LevelSystem::SaveLevel() {
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) {
    Preferences::SetInt(entry.LevelName, entry.Level->Value);
  }
}

// The asset's own value serves as the default. A stored level above MaxLevel is kept and counts as
// past the maximum.
void KRV_LevelSystem::LoadLevel() {
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) {
    // A damaged save must not index before the prices.
    entry.Level->Value = std::max(Preferences::GetInt(entry.LevelName, entry.Level->Value), 0);
  }
}

void KRV_LevelSystem::UpdateText() {
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) {
    if (entry.LevelPrice && !entry.IsPastMax()) entry.LevelPrice->SetText(ToText(entry.NextPrice()));
    // Shown counting from 1, so level 0 reads "1". Adding 1.0 makes the sum a double, which cannot
    // overflow as an int would.
    if (entry.CurrentLevelText) {
      entry.CurrentLevelText->SetText(RemoveLeadingZeros(ToText(ToInt(entry.Level->Value + 1.0))));
    }
  }
}

void KRV_LevelSystem::CheckMoneyForAllButton() {
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) {
    if (!entry.IsPastMax()) (entry.CanPay() ? entry.HasMoney : entry.NoMoney)();
  }
}

void KRV_LevelSystem::UpdatePlayerLevelsOnStart() {
  LoadLevel();
  UpdateText();
  CheckMoneyForAllButton();
}

std::string KRV_LevelSystem::RemoveLeadingZeros(std::string_view text) {
  // "007" is cut at index 2 and gives "7". For "000" the search finds nothing, and the minimum
  // turns that into the size, so substr yields an empty text instead of throwing.
  return std::string{text.substr(std::min(text.find_first_not_of('0'), text.size()))};
}

void KRV_LevelSystem::DeleteAllFilesAndResetLevel() {
  Preferences::DeleteAll();
  // The assets hold the levels in memory, and the next SaveLevel would write the old ones back if
  // they stayed.
  for (const LevelSystemManagerClass& entry : _LevelSystemManager) entry.Level->Value = 0;
}

void KRV_LevelSystem::Test() const { Log::Info("Sonuç {}", IsEnoughMoney("Life") ? "True" : "False"); }

// Level 1 with the list {1, 1.5, 2} raises 1.5. After the start, a changed level is passed on only
// when this is called again.
void KRV_LevelSystemSetter::UpdateValueFromlist() {
  for (const LevelSystemSetterClass& entry : _LevelSystemSetter) {
    const std::vector<float>& values = entry.LevelValueFromIndex->Value;
    const int level = entry.Level->Value;
    if (level >= 0 && level < CountOf(values)) entry.UpdateValueEvent(values[level]);
  }
}

}  // namespace KRV_Tools::AI
