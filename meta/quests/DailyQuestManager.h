// The daily quests of a level scene: a set of quests of different kinds that lasts a fixed time, the progress
// that the game reports to it, and the window in which finished quests are claimed.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/Date.h"

class KRV_AudioEvent;
class MoneyController;
class MoneyTransferAnimForQuest;
class ObjectTemplate;
class QuestData;
class UiText;

// The progress of one slot.
struct QuestTasks {
  std::string TaskName;  // the kind of its quest
  int TaskNumber = 0;
};

class DailyQuestManager : public Component {
 public:
  // One step for the first quest of exactly that kind.
  void IncreaseQuest(const std::string& name);
  bool IsFinished(int slot) const;
  static bool IsClaimed(int slot);
  // False for a kind that nothing counts under the settings in force; such a quest is never drawn.
  static bool CanBeMade(const std::string& kind);
  // Starts or stops the check, once a second, that shows the badge while a reward waits.
  void NotificationControllerForQuest(bool value);
  // For developers: replaces a slot's quest without a video.
  void RemoveOneTaskAndCreateNewOne(int Index);
  // Without whole days: "05:59:59".
  static std::string FormatTimeLeft(DateSpan timeLeft);

  void CreateQuestWindow();
  void CloseWindow();
  // Rebuilds the rows of the open window.
  void CreateQuest();

  int MaxQuestCount = 0;
  Ref<UiText> TimerForQuest;
  // Children: 2/1 the countdown, 3/1 the row container, 4 the close button.
  Ref<ObjectTemplate> QuestWindow;
  Ref<SceneObject> QuestWindowParent;
  // Children: 1 the description, 4 the bar's filling, 5 the reward group, 6 the progress text.
  Ref<ObjectTemplate> QuestPrefab;
  // Children: 2/0 the normal panel, 2/1 the doubled panel, 3 the close button.
  Ref<ObjectTemplate> RewardWindow;
  Ref<KRV_AudioEvent> _TransferAudioSound;
  Ref<MoneyController> _moneyController;
  std::vector<Ref<QuestData>> QuestDatas;  // slots are saved as positions in this list
  Ref<SceneObject> NotificationIcon;
  int hours = 0, minutes = 0;  // the lifetime of a set

  // `QuestTasks`, `QuestIndex` and `pickedObjects` hold one entry for each slot.
  std::vector<::QuestTasks> QuestTasks;
  std::vector<int> QuestIndex;
  Date endTime;
  float timerDuration = 0;  // seconds
  Ref<SceneObject> QuestParent;
  bool DailyQuestActive = false;
  int NewQuestIndexCache = 0;  // the slot that waits for its replacement video
  Ref<SceneObject> tempQuestWindow;
  std::vector<Ref<QuestData>> pickedObjects;
  std::vector<Ref<SceneObject>> QuestWindowList;
  std::vector<std::string> SavedQuestNamesCache;  // the claimed kinds, while a slot is replaced

  // The doubled claim that waits for its video.
  Ref<QuestData> pickedObjectsDataCache;
  int indexCache = 0;
  Ref<MoneyTransferAnimForQuest> moneyTransferAnimForQuestCache, starTransferAnimForQuestCache;

  Ref<QuestData> pickedObjectCache;  // drawn last for a replaced slot

 private:
  using Flyer = MoneyTransferAnimForQuest;

  // The set (DailyQuestManager.cpp).
  void OnWake() override { AwakeCheck(); }
  void OnStart() override { NotificationControllerForQuest(true); }
  void OnFrame() override { CheckTimer(); }
  void AwakeCheck();
  void CheckTimer();
  void StartTimer();
  void BeginNewSet();
  void CheckNotifications();
  void MarkSeen();
  static void MarkClaimed(int slot);
  // False when the saved positions do not make a set.
  bool LoadQuestIndex();
  void SaveQuestIndex() const;
  void SaveProgress() const;
  void RemoveSaveQuestNumber() const;
  void ClearSlots();
  void AppendSlot(int position, int progress);
  bool HoldsKind(const std::string& kind) const;
  // Appends a quest that can be made, of a kind that the set lacks. False when there is none.
  bool DrawQuest();
  // A set saved under other settings may hold quests that can no longer be made: each that is neither
  // finished nor claimed makes way for a new one, as if the player had asked to replace it.
  void ReplaceWhatCannotBeMade();
  void PickRandomObjects();
  void RemoteThisQuest(int Index);
  void CreateNewQuest();
  void CheckSavedCompletedTaskAndSaveThemToList();
  void RevertBackCompletedTask() const;

  // The window and the claims (QuestWindow.cpp).
  Routine CreateQuestDelay();
  void AddRow(int slot);
  void UpdateQuestProgress(SceneObject& Quest, const QuestData& quest, int progress, int index);
  void ShowClaimed(SceneObject& rewardGroup, int slot);
  void Claim(int slot);
  void ClaimFromRow(int slot);
  void OpenRewardWindow(int slot);
  void RequestDoubling(QuestData& quest, int slot, SceneObject& rewardGroup);
  void ClaimMoney(const QuestData& data, int index, Flyer& moneyTransferAnimForQuest,
                  Flyer& starTransferAnimForQuest);
  void ClaimMoneyTwoX(const QuestData& data, int index, Flyer& moneyTransferAnimForQuest,
                      Flyer& starTransferAnimForQuest);
  void Pay(const QuestData& quest, int slot, int factor, Flyer& money, Flyer& stars);
  void RequestNewQuest(int slot);
  void SuggestVideo(const char* placement) const;

  // A video that was closed early counts as watched; one that failed changes nothing.
  void SuccessForNewQuest() { RemoveOneTaskAndCreateNewOne(NewQuestIndexCache); }
  void FailForNewQuest() {}
  void CloseForNewQuest() { SuccessForNewQuest(); }
  void SuccessTwoXForQuestReward();
  void FailTwoXForQuestReward() { pickedObjectsDataCache = nullptr; }
  void CloseTwoXForQuestReward() { SuccessTwoXForQuestReward(); }

  RoutineId _rowBuilder{};
  Ref<SceneObject> _openRewardWindow;
};
