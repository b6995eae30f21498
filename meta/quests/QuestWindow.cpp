// DailyQuestManager: the quest window, its rows, and the claims and replacements made in it.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/economy/MoneyTransferAnimForQuest.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "levelflow/widgets/WindowParts.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/QuestData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Strings.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/Translations.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr char kDoublingPlacement[] = "DailyQuest2X";
constexpr char kNewQuestPlacement[] = "NewQuestActivate";
constexpr float kSecondsBetweenRows = 0.2f;

// The children of a row, of a reward window's panel, and of the reward group in either.
enum RowPart { kDescription = 1, kFilling = 4, kRowRewards, kProgressText };
enum PanelPart { kPanelButton = 0, kPanelRewards = 2 };
enum RewardPart { kAmounts, kClaim, kRefresh, kStarFlyer, kMoneyFlyer, kDoneMark };

MoneyTransferAnimForQuest& FlyerIn(SceneObject& rewardGroup, RewardPart flyer) {
  return rewardGroup.Child(flyer).Get<MoneyTransferAnimForQuest>();
}

// Multiplied in double: 2 times 2,000,000,000 gives 4,000,000,000, where an int product would
// overflow before ToInt saw it.
int Times(int factor, int amount) { return ToInt(static_cast<double>(factor) * amount); }

void ShowAmounts(SceneObject& rewardGroup, const QuestData& quest, int factor) {
  PartAt<UiText>(rewardGroup, {kAmounts, 1}).SetText(ToText(Times(factor, quest.Reward1)));
  PartAt<UiText>(rewardGroup, {kAmounts, 3}).SetText(ToText(Times(factor, quest.Reward2)));
}

void ShowDescription(UiText& text, const QuestData& quest) {
  Translate(text, quest.QuestName);
  // Puts the target into the translated text: for 5, a red 5 takes the place of {TaskNumber}.
  text.SetText(ReplaceAll(Translations::Of(quest.QuestName), "{TaskNumber}",
                          fmt::format("<color=red>{}</color>", quest.TaskNumber)));
}

void SetBeckoning(SceneObject& rewardGroup, bool on) {
  rewardGroup.Get<Shine>().SetEnabled(on);
  auto& pulse = rewardGroup.Get<TweenPlayer>();
  pulse.SetEnabled(on);
  if (on) {
    pulse.Restart();
  } else {
    pulse.Kill();
  }
}

}  // namespace

// Quests are replaced before tempQuestWindow is set, so the CreateQuest calls made on the way do
// nothing and the rows are built once, below. That last call needs QuestParent, the parent of the
// rows, to be set already.
void DailyQuestManager::CreateQuestWindow() {
  if (tempQuestWindow) return;
  ReplaceWhatCannotBeMade();  // the settings may have come since the set was loaded
  SceneObject& window = QuestWindow->Instantiate(QuestWindowParent.Get());
  tempQuestWindow = window;
  QuestParent = ChildAt(window, {3, 1});
  TimerForQuest = PartAt<UiText>(window, {2, 1});
  PartAt<UiButton>(window, {4}).Clicked.Add(*this, &DailyQuestManager::CloseWindow);
  CreateQuest();
  MarkSeen();
}

void DailyQuestManager::CloseWindow() {
  // Stopped first, so that the builder adds no row under a destroyed parent. The reference is
  // cleared before Destroy, and from then on CreateQuest does nothing.
  StopRoutine(_rowBuilder);
  if (const Ref<SceneObject> window = std::exchange(tempQuestWindow, nullptr)) Destroy(*window);
}

void DailyQuestManager::CreateQuest() {
  if (!tempQuestWindow) return;
  // A rebuild can be asked for while rows are still being added, and two builders at once would
  // put rows into QuestWindowList twice.
  StopRoutine(_rowBuilder);
  _rowBuilder = StartRoutine(CreateQuestDelay());
}

// The list is emptied before rows are added, so that row i belongs to slot i; ClaimFromRow and
// RemoteThisQuest rely on this. The size is read again after each wait, as the set may change in
// between. Three slots get their rows at about 0, 0.2 and 0.4 seconds.
Routine DailyQuestManager::CreateQuestDelay() {
  for (const Ref<SceneObject>& row : std::exchange(QuestWindowList, {})) {
    Hide(row);
    if (row) Destroy(*row);
  }
  for (int slot = 0; slot < CountOf(pickedObjects); ++slot) {
    AddRow(slot);
    co_await Seconds{kSecondsBetweenRows};
  }
}

void DailyQuestManager::AddRow(int slot) {
  const QuestData& quest = *pickedObjects[slot];
  SceneObject& row = QuestPrefab->Instantiate(QuestParent.Get());
  QuestWindowList.push_back(row);
  ShowDescription(PartAt<UiText>(row, {kDescription}), quest);
  ShowAmounts(row.Child(kRowRewards), quest, 1);
  UpdateQuestProgress(row, quest, QuestTasks[slot].TaskNumber, slot);
}

void DailyQuestManager::UpdateQuestProgress(SceneObject& Quest, const QuestData& quest, int progress,
                                            int index) {
  // A negative target counts as 0, which keeps the bounds of the clamp below in order, and a
  // target of 0 fills the bar without dividing. Progress 3 of 5 fills 0.6 and reads "3/5";
  // progress 7 of 5 reads "5/5".
  const int target = std::max(quest.TaskNumber, 0);
  const bool finished = progress >= target;
  PartAt<UiImage>(Quest, {kFilling})
      .SetFillAmount(target == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(target));
  PartAt<UiText>(Quest, {kProgressText})
      .SetText(fmt::format("{}/{}", std::clamp(progress, 0, target), target));

  SceneObject& rewards = Quest.Child(kRowRewards);
  rewards.Child(kAmounts).SetActive(!finished);
  rewards.Child(kClaim).SetActive(finished);
  if (finished) {
    PartAt<UiButton>(rewards, {kClaim, 0}).Clicked.Add(*this, &DailyQuestManager::Claim, index);
    SetBeckoning(rewards, true);
  }
  // Comes last because a claimed quest is still finished, and ShowClaimed must undo the claim
  // button and the beckoning set just above.
  if (IsClaimed(index)) ShowClaimed(rewards, index);
}

void DailyQuestManager::ShowClaimed(SceneObject& rewardGroup, int slot) {
  SuggestVideo(kNewQuestPlacement);
  Hide(rewardGroup.Child(kAmounts));
  Hide(rewardGroup.Child(kClaim));
  if (Remote().quests_refresh_rv) {
    Show(rewardGroup.Child(kRefresh));
    // The slot is bound when the row is built, so the rows must be rebuilt whenever slots move, as
    // CreateNewQuest does.
    PartAt<UiButton>(rewardGroup, {kRefresh, 2})
        .Clicked.Add(*this, &DailyQuestManager::RequestNewQuest, slot);
  } else {
    Show(rewardGroup.Child(kDoneMark));
  }
  SetBeckoning(rewardGroup, false);
}

void DailyQuestManager::Claim(int slot) {
  // No method sets _openRewardWindow back to null; the guard counts on the Ref testing false once
  // the window is destroyed.
  if (IsClaimed(slot) || _openRewardWindow) return;
  if (Remote().quests_reward_multiplier_rv) {
    OpenRewardWindow(slot);
  } else {
    ClaimFromRow(slot);
  }
}

// Disables the first button found in each row before paying, so that no other claim starts while
// the money flies. When the money transfer completes, CreateQuest replaces the rows with new ones.
// The star flyer's end is not waited for.
void DailyQuestManager::ClaimFromRow(int slot) {
  for (const Ref<SceneObject>& row : QuestWindowList) {
    if (auto* button = row->FindInChildren<UiButton>()) button->interactable = false;
  }
  SceneObject& rewards = QuestWindowList.at(slot)->Child(kRowRewards);
  Flyer& money = FlyerIn(rewards, kMoneyFlyer);
  ClaimMoney(*pickedObjects[slot], slot, money, FlyerIn(rewards, kStarFlyer));
  Log::Info("Claim Once Again");

  auto& button = PartAt<UiButton>(rewards, {kClaim, 0});
  button.Clicked.Clear();
  button.interactable = false;
  money._uiAnimation->CompletedTransfer.Add(*this, &DailyQuestManager::CreateQuest);
}

void DailyQuestManager::OpenRewardWindow(int slot) {
  SceneObject& window = RewardWindow->Instantiate(QuestWindowParent.Get());
  _openRewardWindow = window;
  SuggestVideo(kDoublingPlacement);

  // However the window goes, a claim made in it must show in the rows.
  const auto close = [this, &window, slot] {
    Destroy(window);
    if (IsClaimed(slot)) CreateQuest();
  };
  PartAt<UiButton>(window, {3}).Clicked.Add(window, close);

  // Refers to the asset, not the slot, so if the set is renewed while the window is open, the
  // window still pays the quest it showed.
  QuestData& quest = *pickedObjects[slot];
  SceneObject& panels = window.Child(2);
  // Wires one panel. A click runs the claim, disables the panels' buttons against a second one,
  // and closes the window when the transfer completes. The click handler copies claim and close,
  // because both locals are gone by the time of a click.
  const auto offer = [&](SceneObject& panel, int factor, std::function<void(SceneObject & rewards)> claim) {
    SceneObject& rewards = panel.Child(kPanelRewards);
    ShowAmounts(rewards, quest, factor);
    auto& button = PartAt<UiButton>(panel, {kPanelButton});
    button.Clicked.Clear();
    button.Clicked.Add(window, [&window, &panels, &rewards, claim, close] {
      claim(rewards);
      for (SceneObject* each : panels.Children())
        PartAt<UiButton>(*each, {kPanelButton}).interactable = false;
      rewards.FindInChildren<UIAnimation>()->CompletedTransfer.Add(window, close);
    });
  };
  offer(panels.Child(0), 1, [this, &quest, slot](SceneObject& rewards) {
    ClaimMoney(quest, slot, FlyerIn(rewards, kMoneyFlyer), FlyerIn(rewards, kStarFlyer));
  });
  offer(panels.Child(1), 2,
        [this, &quest, slot](SceneObject& rewards) { RequestDoubling(quest, slot, rewards); });
}

// The video callbacks pass no arguments, so the claim waits in members, which must be set before
// the request. There is room for one waiting claim.
void DailyQuestManager::RequestDoubling(QuestData& quest, int slot, SceneObject& rewardGroup) {
  pickedObjectsDataCache = quest;
  indexCache = slot;
  moneyTransferAnimForQuestCache = FlyerIn(rewardGroup, kMoneyFlyer);
  starTransferAnimForQuestCache = FlyerIn(rewardGroup, kStarFlyer);
  _moneyController->RequestVideo(*this, kDoublingPlacement,
                                 {.rewarded = [this] { SuccessTwoXForQuestReward(); },
                                  .failed = [this] { FailTwoXForQuestReward(); },
                                  .closed = [this] { CloseTwoXForQuestReward(); }});
}

// Testing the money flyer is enough, as the star flyer sits in the same reward group and goes with
// the same window.
void DailyQuestManager::SuccessTwoXForQuestReward() {
  // With its window gone the quest simply stays claimable.
  if (!moneyTransferAnimForQuestCache) return;
  ClaimMoneyTwoX(*pickedObjectsDataCache, indexCache, *moneyTransferAnimForQuestCache,
                 *starTransferAnimForQuestCache);
}

void DailyQuestManager::ClaimMoney(const QuestData& data, int index, Flyer& moneyTransferAnimForQuest,
                                   Flyer& starTransferAnimForQuest) {
  Pay(data, index, 1, moneyTransferAnimForQuest, starTransferAnimForQuest);
}

void DailyQuestManager::ClaimMoneyTwoX(const QuestData& data, int index, Flyer& moneyTransferAnimForQuest,
                                       Flyer& starTransferAnimForQuest) {
  Pay(data, index, 2, moneyTransferAnimForQuest, starTransferAnimForQuest);
}

// The claim is recorded before the transfers start, so a row rebuilt while they run already shows
// it. Rewards of 50 and 3 with a factor of 2 pay 100 money and 6 stars.
void DailyQuestManager::Pay(const QuestData& quest, int slot, int factor, Flyer& money, Flyer& stars) {
  // The set may have been renewed behind the reward window; the slot's new quest is not the one being paid.
  if (IsFinished(slot)) MarkClaimed(slot);
  money.TransferMoney(Times(factor, quest.Reward1));
  stars.TransferMoney(Times(factor, quest.Reward2));
  // If another finished quest is still unclaimed, the next run of CheckNotifications shows the
  // badge again.
  Hide(NotificationIcon);
  _TransferAudioSound->Play(Object());
}

void DailyQuestManager::RequestNewQuest(int slot) {
  // Kept for the callbacks, which get no slot. RemoveOneTaskAndCreateNewOne ignores it if the set
  // has become too short for it by then.
  NewQuestIndexCache = slot;
  _moneyController->RequestVideo(*this, kNewQuestPlacement,
                                 {.rewarded = [this] { SuccessForNewQuest(); },
                                  .failed = [this] { FailForNewQuest(); },
                                  .closed = [this] { CloseForNewQuest(); }});
}

void DailyQuestManager::SuggestVideo(const char* placement) const {
  _moneyController->_OstraAnalytics->SuggestedRewardedAd(placement);
}
