// DailyQuestManager: the set of quests, its clock, its progress and what is saved of them.
#include "meta/quests/DailyQuestManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/remote/OstraRemoteConfigManager.h"
#include "meta/quests/QuestData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"

namespace {

constexpr char kEndKey[] = "DailyQuestTimerCheck";
constexpr char kSeenKey[] = "DailyRewardNotification";
constexpr float kBadgeCheckSeconds = 1;

// These three keys name a slot, not a quest, so their values must be rewritten whenever quests
// move between slots.
std::string PositionKey(int slot) { return "QuestIndex" + ToText(slot); }
std::string ProgressKey(int slot) { return "QuestTasks" + ToText(slot); }
std::string ClaimKey(int slot) { return "QuestCompleted" + ToText(slot); }

bool WasSeen() { return Preferences::GetInt(kSeenKey) != 0; }

}  // namespace

// The set is restored only if its end is still ahead and its saved positions load. The saved end
// is kept, so time spent away from the scene counts. A load that fails halfway leaves some slots
// filled, which BeginNewSet clears.
void DailyQuestManager::AwakeCheck() {
  timerDuration = hours * 3600.f + minutes * 60.f;
  endTime = Date::FromPacked(Preferences::GetString(kEndKey)).value_or(Date{});
  if (endTime > WallClock::Now() && LoadQuestIndex()) {
    DailyQuestActive = true;
    ReplaceWhatCannotBeMade();
    if (!WasSeen()) Show(NotificationIcon);
  } else {
    BeginNewSet();
  }
}

// StartTimer raises the active flag again during the renewal. CreateQuest comes last because an
// open window builds its rows from the new slots; with no window it does nothing.
void DailyQuestManager::CheckTimer() {
  if (!DailyQuestActive) return;
  const DateSpan remaining = endTime - WallClock::Now();
  if (remaining <= DateSpan::zero()) {
    DailyQuestActive = false;
    BeginNewSet();
    CreateQuest();
  } else if (TimerForQuest) {
    TimerForQuest->SetText(FormatTimeLeft(remaining));
  }
}

// Saved progress and claims go first: they are keyed by slot, and a new quest would otherwise
// start as claimed.
void DailyQuestManager::BeginNewSet() {
  RemoveSaveQuestNumber();
  PickRandomObjects();
  StartTimer();
}

void DailyQuestManager::StartTimer() {
  DailyQuestActive = true;
  endTime = WallClock::Now() + SpanOfSeconds(timerDuration);
  Preferences::SetString(kEndKey, endTime.PackedUtc());
  Preferences::Flush();
}

std::string DailyQuestManager::FormatTimeLeft(DateSpan timeLeft) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeLeft).count();
  // Hours wrap at 24, so 90,061 seconds (25 h, 1 min, 1 s) read "01:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void DailyQuestManager::IncreaseQuest(const std::string& name) {
  const auto task = std::ranges::find(QuestTasks, name, &::QuestTasks::TaskName);
  // Added in double, so the sum cannot overflow an int before ToInt. Progress is not capped and
  // may pass the target.
  if (task != QuestTasks.end()) task->TaskNumber = ToInt(task->TaskNumber + 1.0);
  SaveProgress();
}

bool DailyQuestManager::IsFinished(int slot) const {
  // at() throws for a slot outside the set.
  return QuestTasks.at(slot).TaskNumber >= pickedObjects.at(slot)->TaskNumber;
}

bool DailyQuestManager::IsClaimed(int slot) { return Preferences::Has(ClaimKey(slot)); }

// With the houses opening by level, neither quest of keys is offered. The house quest counts a card whose
// keys are complete, which no card then takes. The key quest is counted by every won boss level in either
// mode, but its words promise keys won from bosses, and a boss gives a key only while the houses open with
// keys.
bool DailyQuestManager::CanBeMade(const std::string& kind) {
  if (kind == "UnlockBaseHouseQuest " || kind == "KeyQuest") return Remote().Meta_unlock_with_key;
  return true;
}

void DailyQuestManager::MarkClaimed(int slot) { Preferences::SetInt(ClaimKey(slot), 1); }

void DailyQuestManager::NotificationControllerForQuest(bool value) {
  // Cancelling first keeps a second call with true from running two checks side by side.
  CancelInvoke("CheckNotifications");
  if (value)
    InvokeRepeating("CheckNotifications", 0, kBadgeCheckSeconds, &DailyQuestManager::CheckNotifications);
}

void DailyQuestManager::CheckNotifications() {
  for (int slot = 0; slot < CountOf(pickedObjects); ++slot) {
    if (IsFinished(slot) && !IsClaimed(slot)) return Show(NotificationIcon);
  }
}

void DailyQuestManager::MarkSeen() {
  if (WasSeen()) return;
  Hide(NotificationIcon);
  Preferences::SetInt(kSeenKey, 1);
}

// Fails at the first position outside QuestDatas, which can happen when the list has become
// shorter since the set was saved.
bool DailyQuestManager::LoadQuestIndex() {
  ClearSlots();
  for (int slot = 0; slot < MaxQuestCount; ++slot) {
    const int position = Preferences::GetInt(PositionKey(slot));
    if (position < 0 || position >= CountOf(QuestDatas)) return false;
    // A set that ran out of kinds is shorter than the number of slots.
    if (slot > 0 && !Preferences::Has(PositionKey(slot)) && HoldsKind(QuestDatas[position]->QuestName)) break;
    AppendSlot(position, Preferences::GetInt(ProgressKey(slot)));
  }
  return true;
}

// Positions past the end of a short set are deleted, or the next load would take up quests of an
// earlier, longer set.
void DailyQuestManager::SaveQuestIndex() const {
  for (int slot = 0; slot < MaxQuestCount; ++slot) {
    if (slot < CountOf(QuestIndex)) {
      Preferences::SetInt(PositionKey(slot), QuestIndex[slot]);
    } else {
      Preferences::Delete(PositionKey(slot));
    }
  }
}

void DailyQuestManager::SaveProgress() const {
  for (int slot = 0; slot < CountOf(QuestTasks); ++slot)
    Preferences::SetInt(ProgressKey(slot), QuestTasks[slot].TaskNumber);
}

// Covers the full slot count, whatever the set's present size. The lists in memory stay, and
// CreateNewQuest later writes the progress back from them.
void DailyQuestManager::RemoveSaveQuestNumber() const {
  for (int slot = 0; slot < MaxQuestCount; ++slot) {
    Preferences::Delete(ProgressKey(slot));
    Preferences::Delete(ClaimKey(slot));
  }
  Preferences::SetInt(kSeenKey, 0);
}

void DailyQuestManager::ClearSlots() {
  pickedObjects.clear();
  QuestIndex.clear();
  QuestTasks.clear();
}

void DailyQuestManager::AppendSlot(int position, int progress) {
  pickedObjects.push_back(QuestDatas[position]);
  QuestIndex.push_back(position);
  QuestTasks.push_back({QuestDatas[position]->QuestName, progress});
}

bool DailyQuestManager::HoldsKind(const std::string& kind) const {
  return std::ranges::find(QuestTasks, kind, &::QuestTasks::TaskName) != QuestTasks.end();
}

bool DailyQuestManager::DrawQuest() {
  const auto isTaken = [this](const Ref<QuestData>& quest) {
    return HoldsKind(quest->QuestName) || !CanBeMade(quest->QuestName);
  };
  // Without this test the loop below would never end once every quest is taken. It also covers an
  // empty list, for which all_of is true.
  if (std::ranges::all_of(QuestDatas, isTaken)) return false;

  int position = 0;
  do {
    position = Random().Range(0, CountOf(QuestDatas));
  } while (isTaken(QuestDatas[position]));
  AppendSlot(position, 0);
  return true;
}

// The loop ends because each replacement brings a quest that can be made or, with none left to
// draw, shortens the set.
void DailyQuestManager::ReplaceWhatCannotBeMade() {
  // A replaced slot moves to the end with a quest that can be made, so the slots after it move up.
  for (int slot = 0; slot < CountOf(pickedObjects);) {
    if (CanBeMade(pickedObjects[slot]->QuestName) || IsFinished(slot) || IsClaimed(slot)) {
      ++slot;
    } else {
      RemoveOneTaskAndCreateNewOne(slot);
    }
  }
}

void DailyQuestManager::PickRandomObjects() {
  ClearSlots();
  // With fewer quests than slots the set stays empty. Otherwise it may still come out short, when
  // the kinds run out.
  if (CountOf(QuestDatas) < MaxQuestCount) return;
  for (int slot = 0; slot < MaxQuestCount; ++slot) DrawQuest();
  SaveQuestIndex();
  Preferences::SetInt(kSeenKey, 0);
  Show(NotificationIcon);
}

void DailyQuestManager::RemoveOneTaskAndCreateNewOne(int Index) {
  if (Index < 0 || Index >= CountOf(pickedObjects)) return;
  RemoteThisQuest(Index);
  CreateNewQuest();
}

// Claims are saved by slot, and the quests after Index move down by one. So the claimed kinds are
// noted first, then the keys are wiped, then the entries are erased. With slot 2 claimed and slot
// 0 replaced, RevertBackCompletedTask finds the noted kind at slot 1 and marks it there. This
// relies on a set holding each kind only once.
void DailyQuestManager::RemoteThisQuest(int Index) {
  CheckSavedCompletedTaskAndSaveThemToList();
  // The replacement may be of the same kind, and must not begin as claimed.
  std::erase(SavedQuestNamesCache, pickedObjects[Index]->QuestName);
  RemoveSaveQuestNumber();

  pickedObjects.erase(pickedObjects.begin() + Index);
  QuestIndex.erase(QuestIndex.begin() + Index);
  QuestTasks.erase(QuestTasks.begin() + Index);
  // Rows are added one at a time, so this slot may not have its row yet.
  if (Index < CountOf(QuestWindowList)) {
    if (QuestWindowList[Index]) Destroy(*QuestWindowList[Index]);
    QuestWindowList.erase(QuestWindowList.begin() + Index);
  }
}

// Claims are restored before CreateQuest, whose rows read them. If nothing can be drawn, the set
// stays one shorter and SaveQuestIndex deletes the freed position.
void DailyQuestManager::CreateNewQuest() {
  if (DrawQuest()) pickedObjectCache = pickedObjects.back();
  RevertBackCompletedTask();
  CreateQuest();
  SaveQuestIndex();
  SaveProgress();
}

void DailyQuestManager::CheckSavedCompletedTaskAndSaveThemToList() {
  SavedQuestNamesCache.clear();
  for (int slot = 0; slot < CountOf(pickedObjects); ++slot) {
    if (IsClaimed(slot)) SavedQuestNamesCache.push_back(pickedObjects[slot]->QuestName);
  }
  Preferences::SetInt(kSeenKey, 0);
}

void DailyQuestManager::RevertBackCompletedTask() const {
  for (int slot = 0; slot < CountOf(pickedObjects); ++slot) {
    if (std::ranges::count(SavedQuestNamesCache, pickedObjects[slot]->QuestName) > 0) MarkClaimed(slot);
  }
}
