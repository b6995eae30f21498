#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ads/VideoOutcomes.h"
#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"

class ChallengeCreator;
class KRV_AudioEvent;
class OstraAnalytics;
class PlayerController;
class RankData;
class UIAnimation;
class UiImage;
class UiText;
class UnlockController;

enum class MoneyType { Money, Key, Star, Hammer };

// "Money", "Key", "Star" or "Hammer".
std::string_view NameOf(MoneyType type);

// A scene's currency hub. It shows and saves the four currencies, pays the reward for a won level, and is the
// gate through which ads are requested. Whoever changes a currency's asset then calls `UpdateScores` and
// `SaveScoreValues`.
class MoneyController : public Component {
 public:
  // Counters.

  void UpdateScores();
  void SaveScoreValues();
  // Adds to the currency, then refreshes and saves the counters.
  void Grant(MoneyType type, int amount);
  KRVIntVariables& AssetOf(MoneyType type) const;
  // The counter's icon, for a flight to aim at.
  SceneObject& IconOf(MoneyType type) const;
  void MakeMeRichForEditor();

  void LoadRankData();
  void SaveRankData();

  // Each shows the counters that its screen needs.
  void ActivateMetaScores();
  void ActivateShopScores();
  void ActivateGameScores();
  void ActivateSkinScores();
  void ActivateLeagueScores();

  // Displays of a spend. Call them first, then lower the asset and save.

  // The counter runs down by `targetScore`.
  void UpdateStarScore(int targetScore, float duration, float delay);
  void UpdateKeyScore(int targetScore, float duration, float delay);
  void updateMoneyScore(int targetScore, float duration, float delay);
  void UpdateHammerScore(int targetScore, float duration, float delay);
  // Icons also fly from the counter to `value`.
  void ScoreStarUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber);
  void ScoreKeyUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber);
  void ScoreMoneyUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber);
  void ScoreHammerUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber);

  // Ads.

  // Shows one only if the pacing allows it.
  void ShowInterstitials(const std::string& adName);
  void ShowRewardedVideo(const std::string& adName);
  // `ShowRewardedVideo`, with one of the outcomes run when the video ends, if `owner` is still there:
  //   hub.RequestVideo(*this, "PickLevel", {.rewarded = grant, .closed = grant});
  void RequestVideo(const Referent& owner, const std::string& adName, VideoOutcomes outcomes);
  // Shows `FailRewardedWindow`.
  void ShowVideoFailure();
  void ShowBanner();
  void HideBanner();

  // The reward for a won level, in the order of its steps.

  void SetStatsEarnMoneyAndStar();
  // Sets `Result` and `EarnStarFromLevel`. Returns the tier, times the premium factor on a picked level.
  int CalculateHeadShotToStar();
  void AddStarFromHeadShotTextOutput();
  void SetMultplyResult(float value) { MultplyResult = value; }
  // Counts the earnings up by the factor and has them claimed. Only the first call does anything.
  void MoneyMultplyScoreOutput();
  void AddWinValues(int HeadShot, int kill);
  void HeadShotMoneyTransforToMoneyPoint(int count);
  void KillMoneyTransforToMoneyPoint(int count);
  void StarMoneyTransforToStarPoint(int count);
  void HammerTransforToHammerPoint(int count);
  void MoneyTransferStart(int value);
  void SwitchWinMenuWith02();
  void ActivateMenu02();

  bool DisableAds = false;  // this scene requests no ads of any kind
  Ref<OstraAnalytics> _OstraAnalytics;

  Ref<KRVIntVariables> Money, Star, Hammer, Key;
  Ref<RankData> PlayerRankData;
  Ref<UiImage> MoneyImage, StarImage, HammerImage, KeyImage;
  // Whether these two counters take part in the counter sets.
  bool HammerActiveForNow = false, KeyActiveForNow = false;
  Ref<SceneObject> MoneyGroup, StarGroup, HammerGroup, KeyGroup;
  Ref<SceneObject> MoneyNotEnough, StarNotEnough, HammerNotEnough, KeyNotEnough;
  Ref<SceneObject> FailRewardedWindow;
  Ref<UIAnimation> UIAnimationStarFromUi, UIAnimationMoneyFromUi, UIAnimationHammerFromUi,
      UIAnimationKeyFromUi;
  Ref<UiText> MoneyText, StarText, HammerText, KeyText;

  float MultplyResult = 1;
  // What the victory card pays in stars, with the wheel's factor.
  int CardStars() const { return Multiplied(EarnStarFromLevel); }
  // Before the factor, which hammers do not take.
  int EarnMoneyFromLevel = 0, EarnStarFromLevel = 0, EarnHammerFromLevel = 0;
  Ref<UIAnimation> uIAnimationForHeadShot, uIAnimationForKill, uIAnimationForStar, uIAnimationForHammer;
  Ref<UIAnimation> UIAnimationBonusStarFromUi;
  Ref<UiText> EarnMoneyScore, EarnStarScore, EarnHammerScore;
  Ref<ChallengeCreator> challengeCreator;
  Ref<UnlockController> unlockController;
  Ref<PlayerController> playerController;
  Ref<SceneObject> Menu01Win, Menu02Win;
  Ref<KRV_AudioEvent> _TransitionSound;
  int Result = 0;  // the head-shot tier, 1 to 3

 private:
  void OnWake() override;
  void OnStart() override;

  UiText& TextOf(MoneyType type) const;
  void ShowCounter(MoneyType type);
  void ShowCounters(bool moneyAndStars, bool hammersAndKeys);
  // Calls `show` in every frame, the last time with a share of 1.
  static Routine CountOver(float duration, std::function<void(double share)> show);
  Routine CountDown(MoneyType type, int spent, float duration, float delay);
  void FlyAndCountDown(MoneyType type, UIAnimation& flight, SceneObject& target, int spent, int icons);

  void PreloadHighValueAds();

  int Multiplied(int amount) const;
  Routine AwardHeadShotStars();
  Routine CountUpEarnings();
  Routine FlyRewardIcons(int killMoney, int totalMoney);
  Routine Pay(int money, float delay);
  std::optional<int> TotalWith(MoneyType type, int amount) const;
  void ShowOnTheWay(MoneyType type, int amount, double share);
  void Credit(MoneyType type, int amount);

  bool _claimStarted = false;
};
