/*
 * Deals a level's boosters onto cards and adds to a booster's stock when a video is rewarded.
 * OnStart starts DealCards, which draws, loads the stocks, passes the draw to the player and then
 * builds the cards one by one, each with its own Reveal. A card's click goes through ShowRewarded
 * to the video callbacks, and a reward comes back through IncreaseValues. _SelectedBoosterDatas
 * and buttons run in parallel, and the stock itself lives in the shared booster assets.
 */
#include "loadout/boosters/BoosterButtonCreater.h"

#include <algorithm>
#include <utility>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/boosters/BoosterData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr char kFirstFillKey[] = "DefaultBoosterValuesAssign";
constexpr int kBoostersInLevel = 3;
constexpr float kDrawDelay = 0.2f, kRevealDelay = 0.6f;

constexpr int kWindowExit = 2;
constexpr int kCardButton = 0, kCardName = 3, kCardStock = 4;

}  // namespace

void BoosterButtonCreater::OnStart() {
  _moneyController = FindInScene<MoneyController>();
  _playerController = FindInScene<PlayerController>();
  PartAt<UiButton>(Object(), {kWindowExit}).Clicked.Add(*this, [this] { Destroy(Object()); });
  StartRoutine(DealCards());
}

// Draws at random and skips repeats until the target is met. The target is capped by the list's
// size, so a list of two gives two boosters instead of searching for a third.
void BoosterButtonCreater::DrawBoosters() {
  const auto& all = _BoosterDataList->_BoosterDatas;
  while (CountOf(_SelectedBoosterDatas) < std::min(kBoostersInLevel, CountOf(all))) {
    const Ref<BoosterData> drawn = PickRandom(all);
    if (std::ranges::count(_SelectedBoosterDatas, drawn) == 0) _SelectedBoosterDatas.push_back(drawn);
  }
}

// With the default delay of 0.3 s the cards come at about 0.2, 0.5 and 0.8 s, and their reveals at
// 0.8, 1.1 and 1.4 s.
Routine BoosterButtonCreater::DealCards() {
  co_await Seconds{kDrawDelay};
  DrawBoosters();
  // Must come before the cards, since CreateCard prints the stock held in the asset.
  BoosterDataLoad();
  _playerController->_SelectedBoosterDatas = _SelectedBoosterDatas;
  for (const Ref<BoosterData>& booster : _SelectedBoosterDatas) {
    // Runs apart from this routine, so the next card need not wait for the reveal of this one.
    StartRoutine(Reveal(CreateCard(*booster), booster));
    co_await Seconds{DelayButtonCreate};
  }
}

SceneObject& BoosterButtonCreater::CreateCard(BoosterData& booster) {
  SceneObject& card = BoosterButton->Instantiate(BoosterButtonParent.Get());
  buttons.push_back(card);
  PartAt<UiButton>(card, {kCardButton}).Clicked.Add(*this, &BoosterButtonCreater::ShowRewarded, Ref{booster});
  _playerController->ostraAnalytics->SuggestedRewardedAd(booster._BoosterName);
  auto& icon = PartAt<UiImage>(card, {2, 0, 3});
  icon.sprite = booster._BoosterImage;
  icon.Object().SetLocalScale(booster._Scale);
  icon.SetNativeSize();
  // The reveal pops the card and names it again; until then it must not look blank.
  Show(card.Child(kCardName));
  PartAt<UiText>(card, {kCardName}).SetText(booster._BoosterName);
  PartAt<UiText>(card, {kCardStock}).SetText(ToText(booster._BoosterValue));
  return card;
}

Routine BoosterButtonCreater::Reveal(Ref<SceneObject> card, Ref<BoosterData> booster) {
  co_await Seconds{kRevealDelay};
  Show(card->Child(kCardName));
  PartAt<UiText>(*card, {kCardName}).SetText(booster->_BoosterName);
  tween::ScaleFrom(*card, 1.2f, 1, 0.2f);
  card->Get<Shine>().SetEnabled(true);
  UpdateButtonNumbers();
}

// Goes by the cards, not the draw, since a reveal can run while later cards are still to be dealt.
void BoosterButtonCreater::UpdateButtonNumbers() {
  for (int i = 0; i < CountOf(buttons); ++i) {
    PartAt<UiText>(*buttons[i], {kCardStock}).SetText(ToText(_SelectedBoosterDatas[i]->_BoosterValue));
  }
}

void BoosterButtonCreater::BoosterDataLoad() {
  _BoosterDataList->LoadStocks();
  if (Preferences::Has(kFirstFillKey)) return;
  // On top of any prizes won before the window first opened.
  for (const Ref<BoosterData>& booster : _BoosterDataList->_BoosterDatas) {
    // A negative remote value counts as 0. With 2 already won and a default of 3, the booster
    // starts at 5.
    _BoosterDataList->AddStock(*booster, std::max(Remote().booster_default_value, 0));
    Log::Info("Booster Default Value Assign{} {}", booster->_BoosterName, booster->_BoosterValue);
  }
  Preferences::SetInt(kFirstFillKey, 1);
}

void BoosterButtonCreater::BoosterDataSave() { _BoosterDataList->SaveStocks(); }

// AddStock reloads all the stocks, so every card's number is written again, not just this
// booster's.
void BoosterButtonCreater::IncreaseValues(BoosterData& boosterData) {
  _BoosterDataList->AddStock(boosterData, 1);
  UpdateButtonNumbers();
}

// Keeps the booster until the video's outcome is known; success, failure and closing all clear it.
void BoosterButtonCreater::ShowRewarded(Ref<BoosterData> boosterData) {
  _SelectedBoosterDataForRWCache = boosterData;
  _moneyController->RequestVideo(*this, boosterData->_BoosterName,
                                 {.rewarded = [this] { RewardVideoSuccessForDeadEyeMach(); },
                                  .failed = [this] { RewardVideoFailedForDeadEyeMach(); },
                                  .closed = [this] { RewardVideoClosedForDeadEyeMach(); }});
}

void BoosterButtonCreater::RewardVideoSuccessForDeadEyeMach() {
  IncreaseValues(*std::exchange(_SelectedBoosterDataForRWCache, nullptr));
}

void BoosterButtonCreater::RewardVideoFailedForDeadEyeMach() {
  _moneyController->ShowVideoFailure();
  _SelectedBoosterDataForRWCache = nullptr;
}
