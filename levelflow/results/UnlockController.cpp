// UnlockController: the scene's start, and the first win screen up to the claim of the reward.
#include "levelflow/results/UnlockController.h"

#include <utility>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/ads/OstraAdIntegration.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/economy/Multiplicator.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/boosters/BoosterData.h"
#include "loadout/stats/UpgradeManager.h"
#include "loadout/weapons/WeaponData.h"
#include "meta/league/RankData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// Five kills and two head shots give 5 * 10 + 2 * 20 = 90 XP.
constexpr int kXpPerKill = 10, kXpPerHeadShot = 20;
constexpr float kXpCountSeconds = 2;
// Time to see where the wheel stopped.
constexpr float kMultiplierVideoDelay = 0.5f;

// A damaged save can hold any total.
void AddTo(int& total, int amount) { total = ToInt(static_cast<double>(total) + amount); }

}  // namespace

// The saved hat and its count must be loaded before OnStart, where PickHat changes them.
void UnlockController::OnWake() { LoadHatState(); }

void UnlockController::OnStart() {
  // ShowHatOnOffer reads this index, so the pick comes first. The offer then stays fixed even
  // though PickHat works on `_pick`.
  _PickedSkinIndex = PickHat();
  ShowHatOnOffer();
  Show(StarGameWanted);
  if (MapValue && enemyLevelManager->CurrentLevelOfEnemy != 1) MapValue->Value = true;
}

int UnlockController::LevelNumber() const { return _uiWindowManager->LevelNumber(); }

OstraAnalytics& UnlockController::Analytics() const { return *_playerController->ostraAnalytics; }

void UnlockController::UpdatePrizeValuesFromJsonList() {
  KilledManPrice = Remote().GetKilledManPrize(LevelNumber());
  _rewardHammer = Remote().GetHammerPrize(LevelNumber());
  _rewardStar = Remote().GetStarPrize(LevelNumber());
}

// The answer is kept in a field, which is what an unknown name gets back; before the first match
// that is the field's initial 0.
int UnlockController::ReturnWeaponIndexByNameNoKind(std::string_view name) {
  for (int i = 0; i < CountOf(weaponDataCenter->weaponData); ++i) {
    if (weaponDataCenter->weaponData[i]->weaponName == name) return _returnweaponIndexNoKind = i;
  }
  return _returnweaponIndexNoKind;
}

void UnlockController::OpenMap() {
  Show(SagaMap);
  Show(MapObject);
}

// Empties the whole preference store, so the hat state, the last failed level and the visited
// community pages go with it. Fields already loaded keep their values and can be saved again.
void UnlockController::RemoveAllSAveFiles() { Preferences::DeleteAll(); }

void UnlockController::Win() {
  // RewardVideoSuccessForSkipLevel sets the same flag, so a skipped level can't be won afterwards
  // either.
  if (std::exchange(_levelDecided, true)) return;
  // The currency hub pays by this field, so a boss's double bounty has to reach it.
  KilledManPrice = KilledManCalculator();
  SetStat();
  _PercentNumber->SetText(ToText(_unlockedProgress));
  // At most one of the two offers is reported, and a hot wheel takes precedence whatever the level
  // number.
  if (LevelsSinceVideo::HeatTheWheel()) {
    Analytics().SuggestedRewardedAd("Hot-Multiplier-Suggested");
  } else if (LevelNumber() >= Remote().first_eol_multiplier) {
    Analytics().SuggestedRewardedAd("Win-Multiplier");
  }
  AwardLeagueXP();
  if (Remote().SelectedPremiumLevel) {
    Show(HardLevelObject);
    HardLevelMultiplierText->SetText("x" + ToText(Remote().pick_level_reward_multiplier));
  }
  // A house battle, or a level played with IgnorePickLevel set, does not move the saved level on.
  if (!Remote().IgnorePickLevel && !enemyLevelManager->_IsHouseLevel)
    menuController->SaveForNextIndexWhenWin();
}

void UnlockController::SetStat() {
  _headShootNumber->SetText(ToText(_playerController->_headShootStat));
  _killNumber->SetText(ToText(_playerController->_killedStat));
  _accuracyNumber->SetText(ToText(Accuracy()));
  // Reads the field that the Accuracy call just above has refreshed. The division rounds down, so
  // 199 hits in 200 shots give 99 and do not count.
  if (_accuracy == 100) _playerController->CountQuest("LevelAccuracyQuest");
}

int UnlockController::Accuracy() {
  const int shots = _playerController->_totalShot;
  // No shots count as 0, which also avoids a division by zero.
  return _accuracy = shots == 0 ? 0 : 100 * _playerController->_enemyShot / shots;
}

// The count-up is for show: the full XP is added to the profile and saved at once, without waiting
// for the tween. The profile is credited even when the league is off or not yet unlocked; only the
// display depends on that.
void UnlockController::AwardLeagueXP() {
  const int kills = _playerController->_killedStat;
  const int headShots = _playerController->_headShootStat;
  const int xp = kills * kXpPerKill + headShots * kXpPerHeadShot;
  if (Remote().league_enable && LevelNumber() >= Remote().league_unlock_level) {
    const auto show = [this](float value) {
      newXPTransitionValue = ToInt(value);
      _uiWindowManager->LeagueWinScreenXPText->SetText(ToText(newXPTransitionValue));
    };
    Show(_uiWindowManager->LeagueWinScreenXP);
    // Replaces any old text before the tween's first step.
    show(0);
    tween::Value(*this, 0, xp, kXpCountSeconds, show);
  }
  RankData& profile = *moneyController->PlayerRankData;
  AddTo(profile.PlayerXP, xp);
  AddTo(profile.headshot, headShots);
  AddTo(profile.kill, kills);
  moneyController->SaveRankData();
}

void UnlockController::CheckRewardedVideoSuccess() {
  // The second test covers the half second before the video, when another tap would otherwise stop
  // the wheel and request the video again.
  if (_claimed || IsInvoking("ShowMultiplierVideo")) return;
  _multiplicator->StopMultplyAndSendValue();
  Invoke("ShowMultiplierVideo", kMultiplierVideoDelay, &UnlockController::ShowMultiplierVideo);
}

void UnlockController::ShowMultiplierVideo() {
  if (_claimed) return;  // declined meanwhile
  // Remembered, because requesting any video cools the wheel, and a second try is for the same factor.
  _hotVideo |= LevelsSinceVideo::HeatTheWheel();
  _ostraAdIntegration->ShowRewardedVideo(_hotVideo ? "Hot-Multiplier-Rewarded" : "Win-Multiplier");
}

// Serves success and failure alike. A failure leaves `_hotVideo` set, so that a second try still
// counts as hot after the reset here.
void UnlockController::EndMultiplierVideo(std::string_view outcome) {
  const bool hot = _hotVideo || LevelsSinceVideo::HeatTheWheel();
  Log::Info("Reward {} for {}", outcome, hot ? "Hot-Multiplier" : "Win-Multiplier");
  if (hot) LevelsSinceVideo::Reset();
}

void UnlockController::RewardVideoSuccessForWinMultiplier() {
  // The claim may already have started without the video; a late reward must not start it a second
  // time.
  if (_claimed) return;
  EndMultiplierVideo("Success");
  _multiplicator->SuccessRewardedVideos();
  CalculateClaim();
  MultiplierSuccess = true;
}

void UnlockController::RewardVideoFailedForWinMultiplier() { EndMultiplierVideo("Failed"); }

void UnlockController::ShowAdsAfterWin() {
  // Both ends of the range are included; other modes show nothing here.
  const int mode = Remote().is_trigger;
  if (mode >= PlacementMode::kAfterWin && mode <= PlacementMode::kAlsoAtLevelStart) {
    moneyController->ShowInterstitials("NoThanks-AfterWin");
  }
}

void UnlockController::CalculateClaim() {
  // Set before anything else, since this is what stops a video still waiting in Invoke and a
  // reward that arrives late.
  _claimed = true;
  moneyController->MoneyMultplyScoreOutput();
  NoThanksButton->Object().SetActive(false);
  MultiplierButton->Object().SetActive(false);
}

void UnlockController::ClaimReward() {
  if (enemyLevelManager->_IsHouseLevel) GrantHouseBooster();
  // Worked out again from the level's prize, not read from KilledManPrice. Held as a double so
  // that the products can't overflow an int before ToInt: at 20 for each, 3 head shots and 8 kills
  // pay 60 and 160, head shots first.
  const double perKill = KilledManCalculator();
  moneyController->AddWinValues(ToInt(perKill * _playerController->_headShootStat),
                                ToInt(perKill * _playerController->_killedStat));
}

void UnlockController::GrantHouseBooster() {
  // The prize is one random booster. The window shows its name and picture, and its stock rises by
  // one.
  BoosterData& booster = *PickRandom(_playerController->_BoosterDataList->_BoosterDatas);
  Show(_HousePrize);
  PartAt<UiText>(*_HousePrize, {0}).SetText(booster._BoosterName);
  auto& picture = PartAt<UiImage>(*_HousePrize, {1, 0});
  picture.sprite = booster._BoosterImage;
  picture.SetNativeSize();
  _playerController->_BoosterDataList->AddStock(booster, 1);
}

// A prize of 10 becomes 20 on a boss level. Win and ClaimReward both come here, which keeps the
// shown price and the payout on one rule.
int UnlockController::KilledManCalculator() const {
  return ToInt(Remote().GetKilledManPrize(LevelNumber()) * (enemyLevelManager->IsBossLevel ? 2.0 : 1.0));
}

void UnlockController::ClaimAnimFinished() {
  // Listeners are told while the first win menu is still up; the switch to the second comes after
  // them.
  ClaimAnimFinishedEvent();
  moneyController->SwitchWinMenuWith02();
  if (_upgradeManager) _upgradeManager->CheckMoneyForAllButton();
}
