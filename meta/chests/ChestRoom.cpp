/*
 * Runs a visit to the chest room, from spawning the chests to leaving. OnStart reads the remote
 * settings and spawns the chests; each paid tap then goes through Reveal and OpenChest, which
 * spends a key and draws a prize at the current cycle's chance. When the keys run out,
 * OfferMoreKeys offers a video, and RVWatched starts the next cycle. keyCount, chestCycle and
 * openedChestCount decide what a tap does. Since the handlers are chosen in advance, OpenChest and
 * RVWatched rebuild them after changing these counts.
 */
#include "meta/chests/ChestRoom.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// A chest's children.
constexpr int kContent = 1;
constexpr int kMultiplierLabel = 2;
constexpr int kRefusal = 3;

// Cycles 0 and 1 bring three keys and cycles 2 to 4 one each: 3 + 3 + 1 + 1 + 1 = 9, one for each
// chest of the default room.
constexpr int kLastCycleOfThreeKeys = 1;
constexpr int kLastCycle = 4;
constexpr int kHatsToUnlock = 30;

const std::vector<int>& Chances() { return Remote().best_prize_chance_numbers_Converted; }

}  // namespace

void ChestRoom::OnStart() {
  unlockController = FindInScene<UnlockController>();
  moneyController = FindInScene<MoneyController>();
  weaponManager = FindInScene<WeaponManager>();
  OnEnableEvent();

  bestPrizeIndex = Remote().best_prize_index;
  normalPrizeIndex = Remote().normal_prize_index;
  // Needs bestPrizeIndex from above, and must precede the delayed ChooseBestReward, which reads
  // the flag.
  IsBestRewardMultipliable();
  Invoke("ChooseBestReward", 0.1f, &ChestRoom::ChooseBestReward);
  totalKeysText->SetText(ToText(Keys->Value));
  const std::vector<int>& multipliers = Remote().prize_multipliar_numbers_Converted;
  // Copies no more than both lists can hold. Three remote values for a room of five cycles replace
  // the first three and leave the room's own last two.
  std::copy_n(multipliers.begin(), std::min(multipliers.size(), itemMultipliarsList.size()),
              itemMultipliarsList.begin());
  // Set before the chests are spawned, because their amounts are painted with it. An empty list
  // would throw here.
  rewardMultipliar = itemMultipliarsList.at(0);
  StartRoutine(SpawnChests());
}

Routine ChestRoom::SpawnChests() {
  for (int index = 0; index < maxChestCount; ++index) {
    SceneObject& chest = ChestPrefab->Instantiate(ChestPrefabRoot.Get());
    chest.name = ToText(index);
    SpawnedChests.emplace_back(chest);
    ChooseNormalReward();
    co_await RealSeconds{chestSpawnDelay};
  }
  CheckSpawnedChestListeners();
}

void ChestRoom::CheckSpawnedChestListeners() {
  for (const Ref<SceneObject>& chest : SpawnedChests) {
    Event<>& tap = chest->Get<UiButton>().Clicked;
    // Runs again after each opened chest; without clearing, a single tap would spend several keys.
    tap.Clear();
    // The condition matches the checks in OpenChest, so a chest that will be refused is not
    // revealed. Reveal is added ahead of OpenChest, and OfferMoreKeys relies on its work to tell
    // opened chests from closed ones.
    if (keyCount > 0 && HasChestsToOpen()) tap.Add(*this, [this, chest] { Reveal(*chest); });
    tap.Add(*this, &ChestRoom::OpenChest, chest->name, chest->name);
  }
}

bool ChestRoom::HasChestsToOpen() const {
  return chestCycle < CountOf(Chances()) && openedChestCount < maxChestCount;
}

void ChestRoom::Reveal(SceneObject& chest) {
  chest.Get<TweenPlayer>().PlayNext();
  chest.Child(kContent).SetActive(true);
  chest.Child(kMultiplierLabel).SetActive(false);
  // Also marks the chest as opened: OfferMoreKeys skips chests whose button is not interactable.
  chest.Get<UiButton>().interactable = false;
}

void ChestRoom::OpenChest(const std::string& lastOpenedChestString,
                          const std::string& lastSelectedChestString) {
  // Recorded even for a tap that is refused, since Refuse animates this chest. lastOpenedChest
  // changes only when a key is spent.
  lastSelectedChest = ParseInt(lastSelectedChestString).value();
  if (!HasChestsToOpen()) return;
  if (keyCount <= 0) return Refuse();

  lastOpenedChest = ParseInt(lastOpenedChestString).value();
  ChangeKeys(-1);
  ++openedChestCount;
  // Comes after both counts have changed, so that when the last key goes, the remaining chests
  // lose their Reveal handler.
  CheckSpawnedChestListeners();
  // HasChestsToOpen has already checked that chestCycle lies within the list.
  CheckBestRewardChance(Chances()[chestCycle]);
  openedCests.push_back(lastOpenedChest);
  HideSpentKey();
  if (keyCount > 0) return;
  // More keys are offered only for a cycle that has a chance of the best prize: when the remote chance list
  // is shorter than the room's cycles, the later cycles' chests would refuse every key, so the visit ends
  // with the list and no key is sold for a chest that cannot open.
  if (chestCycle < kLastCycle && chestCycle + 1 < CountOf(Chances())) return OfferMoreKeys();
  Show(CloseButton);
}

void ChestRoom::Refuse() {
  Play(chestOpenDeniedAudio);
  PartAt<TweenPlayer>(*SpawnedChests.at(lastSelectedChest), {kRefusal}).Restart();
  Log::Info("Out Of Keys");
}

// Keeps the visit's count and the player's balance in step. The label is written last because it
// shows the balance.
void ChestRoom::ChangeKeys(int change) {
  keyCount += change;
  Report("Key", change);
  moneyController->Grant(MoneyType::Key, change);
  totalKeysText->SetText(ToText(Keys->Value));
}

// The three icons go out from the left. A single key stands in the middle.
void ChestRoom::HideSpentKey() {
  // In a cycle of three keys, 2 left hides icon 0, 1 left hides icon 1 and 0 left hides icon 2.
  // More than 2 left would give a negative index.
  if (keyCount > 2) return;
  if (chestCycle <= kLastCycleOfThreeKeys) {
    Hide(RemainingKeysImage.at(2 - keyCount));
  } else if (keyCount == 0) {
    Hide(RemainingKeysImage.at(1));
  }
}

void ChestRoom::OfferMoreKeys() {
  Show(RVButton);
  moneyController->_OstraAnalytics->SuggestedRewardedAd("ChestRoomKey-Suggested");
  // The next cycle's multiplier is applied while the offer is still open, so the labels show what
  // the video would bring. No chest can be opened meanwhile, as there are no keys.
  rewardMultipliar = itemMultipliarsList.at(chestCycle + 1);
  const std::string factor = "X" + ToText(rewardMultipliar);
  if (itemMultipliarText) itemMultipliarText->SetText(factor);
  Show(itemMultipliarImage, isBestRewardMultipliable && !isBestRewardGiven);

  // Then the last chest is sure to hold the best prize, which no multiplier touches.
  const bool onlyTheBestIsLeft =
      chestCycle == kLastCycle - 1 && !isBestRewardGiven && !isBestRewardMultipliable;
  for (const Ref<SceneObject>& chest : SpawnedChests) {
    if (!chest->Get<UiButton>().interactable) continue;
    chest->Child(kMultiplierLabel).SetActive(!onlyTheBestIsLeft);
    PartAt<UiText>(*chest, {kMultiplierLabel, 0}).SetText(factor);
  }
}

void ChestRoom::TryRV() {
  moneyController->RequestVideo(*this, "ChestRoomKey-Rewarded",
                                {.rewarded = [this] { RewardVideoSuccessFromClaim(); },
                                 .failed = [this] { RewardVideoFailedForClaim(); },
                                 .closed = [this] { RewardVideoClosedForClaim(); }});
}

void ChestRoom::RewardVideoSuccessFromClaim() {
  RVWatched();
  Log::Info("Reward Succesful for ChestRoomKey");
}

void ChestRoom::RewardVideoFailedForClaim() { Log::Info("Reward Failed for ChestRoomKey"); }

void ChestRoom::RewardVideoClosedForClaim() {
  RVWatched();
  Log::Info("Reward Closed for ChestRoomKey");
}

void ChestRoom::RVWatched() {
  Hide(RVButton);
  if (chestCycle >= kLastCycle) return;
  // The cycle is advanced before the comparison: going from 0 to 1 gives three keys, going from 1
  // to 2 gives one.
  const bool threeKeys = ++chestCycle <= kLastCycleOfThreeKeys;
  for (int icon = 0; icon < CountOf(RemainingKeysImage); ++icon)
    Show(RemainingKeysImage[icon], threeKeys || icon == 1);
  for (const Ref<SceneObject>& hint : threeKeys ? SuggestKeyImage : RemainingKeyShadowsImage) Hide(hint);
  // The keys must arrive before the taps are rebuilt, or the chests would keep refusing.
  ChangeKeys(threeKeys ? 3 : 1);
  CheckSpawnedChestListeners();
}

void ChestRoom::NoThanksButtonFunc() {
  auto& menu = GetInScene<MenuController>();
  if (!Remote().IgnorePickLevel) return menu.NextRandomScene();
  unlockController->IgnorePickLevelFunc();
  menu.ReloadCurrentScene();
}

void ChestRoom::UnlockAllHats() {
  for (int hat = 0; hat < kHatsToUnlock; ++hat) unlockController->ChestRoomHatUnlock();
}

// Changes this visit's count alone; the player's own key balance stays as it was.
void ChestRoom::AddRoomKeys(int count) {
  keyCount += count;
  Log::Info("Total Keys: {}", keyCount);
}

void ChestRoom::SetWeaponsUnlocked(bool unlocked) {
  const auto& weapons = weaponDataCenter->weaponData;
  // Starts at 1, so the first weapon keeps its state and locking the others does not touch it.
  for (size_t index = 1; index < weapons.size(); ++index) weapons[index]->Unlocked = unlocked;
  weaponManager->SaveSelectedAndUnlockWeapons();
}

void ChestRoom::Play(const Ref<KRV_AudioEvent>& sound) {
  if (sound) sound->Play(nullptr);
}

void ChestRoom::Report(std::string_view currency, int change) {
  // The sign becomes the direction and the size is sent as a positive number: -1 is reported as 1
  // spent, 3 as 3 gained.
  moneyController->_OstraAnalytics->TrackResource(change >= 0, currency, static_cast<float>(std::abs(change)),
                                                  "Level", "PickLevel", kFlowOther);
}
