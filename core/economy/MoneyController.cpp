// MoneyController: the counters, the saved currencies and the league profile.
#include "core/economy/MoneyController.h"

#include <algorithm>
#include <array>

#include "core/flow/SaveKeys.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/league/RankData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr std::array kAllTypes{MoneyType::Money, MoneyType::Star, MoneyType::Hammer, MoneyType::Key};
constexpr int kMostSpendIcons = 20;
constexpr float kSpendSeconds = 0.5f;
constexpr int kDebugGrant = 200000;

constexpr char kNickNameKey[] = "RankNickName";
constexpr char kXpKey[] = "RankPlayerXP";
constexpr char kKillsKey[] = "RankPlayerKill";
constexpr char kHeadShotsKey[] = "RankPlayerHeadShot";
constexpr char kFlagKey[] = "RankFlagIndex";

template <class T>
T Choose(MoneyType type, T money, T key, T star, T hammer) {
  // The arguments must stay in the order of `MoneyType`, which is not the order of `kAllTypes`.
  // Star has the value 2 and so picks the third argument. `at` throws on a value outside the enum
  // instead of reading past the array.
  return std::array{money, key, star, hammer}.at(static_cast<size_t>(type));
}

}  // namespace

std::string_view NameOf(MoneyType type) {
  return Choose<std::string_view>(type, "Money", "Key", "Star", "Hammer");
}

// Returned by reference, so that `Grant` changes the shared asset itself and not a copy.
KRVIntVariables& MoneyController::AssetOf(MoneyType type) const {
  return *Choose(type, Money, Key, Star, Hammer);
}

SceneObject& MoneyController::IconOf(MoneyType type) const {
  return Choose(type, MoneyImage, KeyImage, StarImage, HammerImage)->Object();
}

UiText& MoneyController::TextOf(MoneyType type) const {
  return *Choose(type, MoneyText, KeyText, StarText, HammerText);
}

// The profile is filled at the wake step, so `PlayerRankData` must be set by then.
void MoneyController::OnWake() {
  PreloadHighValueAds();
  LoadRankData();
}

// Shows the balances that the assets hold at this moment. A later change reaches the labels only
// through another refresh.
void MoneyController::OnStart() {
  UpdateScores();
  HideBanner();
}

void MoneyController::ShowCounter(MoneyType type) { TextOf(type).SetText(ToText(AssetOf(type).Value)); }

void MoneyController::UpdateScores() {
  for (const MoneyType type : kAllTypes) ShowCounter(type);
}

// Writes all four balances whichever one changed, so every asset must be set.
void MoneyController::SaveScoreValues() {
  Preferences::SetInt(SaveKeys::kMoney, Money->Value);
  Preferences::SetInt(SaveKeys::kStars, Star->Value);
  Preferences::SetInt(SaveKeys::kHammers, Hammer->Value);
  Preferences::SetInt(SaveKeys::kKeys, Key->Value);
}

// The sum is made in double, where two ints cannot overflow, and is then floored at zero: a
// balance of 50 with an amount of -80 gives -30, which is stored as 0.
void MoneyController::Grant(MoneyType type, int amount) {
  int& value = AssetOf(type).Value;
  // A remote list can name a huge or a negative prize.
  value = std::max(ToInt(static_cast<double>(value) + amount), 0);
  UpdateScores();
  SaveScoreValues();
}

void MoneyController::MakeMeRichForEditor() {
  for (const MoneyType type : kAllTypes) Grant(type, kDebugGrant);
}

void MoneyController::LoadRankData() {
  RankData& profile = *PlayerRankData;
  profile.PlayerName = Preferences::GetString(kNickNameKey, "Player1234");
  profile.PlayerXP = Preferences::GetInt(kXpKey);
  profile.kill = Preferences::GetInt(kKillsKey);
  profile.headshot = Preferences::GetInt(kHeadShotsKey);
  profile.FlagIndex = Preferences::GetInt(kFlagKey);
}

// Uses the same keys as `LoadRankData`. A field added to one of the two must be added to the
// other, or it is lost between sessions.
void MoneyController::SaveRankData() {
  const RankData& profile = *PlayerRankData;
  Preferences::SetString(kNickNameKey, profile.PlayerName);
  Preferences::SetInt(kXpKey, profile.PlayerXP);
  Preferences::SetInt(kKillsKey, profile.kill);
  Preferences::SetInt(kHeadShotsKey, profile.headshot);
  Preferences::SetInt(kFlagKey, profile.FlagIndex);
}

// A hammer or key counter whose flag is off is left as it is, neither shown nor hidden.
void MoneyController::ShowCounters(bool moneyAndStars, bool hammersAndKeys) {
  Show(MoneyGroup, moneyAndStars);
  Show(StarGroup, moneyAndStars);
  if (HammerActiveForNow) Show(HammerGroup, hammersAndKeys);
  if (KeyActiveForNow) Show(KeyGroup, hammersAndKeys);
}

void MoneyController::ActivateMetaScores() { ShowCounters(false, true); }
void MoneyController::ActivateShopScores() { ShowCounters(true, true); }
void MoneyController::ActivateGameScores() { ShowCounters(true, false); }

void MoneyController::ActivateSkinScores() {
  // The two groups are hidden by hand afterwards, because `ShowCounters` does not touch them while
  // their flags are off.
  ActivateGameScores();
  Hide(HammerGroup);
  Hide(KeyGroup);
}

void MoneyController::ActivateLeagueScores() {
  for (const Ref<SceneObject>& group : {MoneyGroup, StarGroup, HammerGroup, KeyGroup}) Hide(group);
}

Routine MoneyController::CountOver(float duration, std::function<void(double share)> show) {
  for (float time = 0; time <= duration;) {
    time += Time::Delta();
    show(Clamp01(time / duration));
    co_await NextFrame{};
  }
}

// Moves the label only; the asset is never changed here. If the asset differs from `from` at the
// end, the label takes the real balance, which also covers a grant made during the count. If it is
// unchanged, the lowered number stays.
Routine MoneyController::CountDown(MoneyType type, int spent, float duration, float delay) {
  // Read before any wait, because the caller lowers the asset after the call. With 100 and a spend
  // of 30 the label must end at 70; a reading taken after the delay would find 70 and run down to
  // 40.
  const double from = AssetOf(type).Value;
  if (delay > 0) co_await Seconds{delay};
  // The display stops at zero when the spend exceeds the balance: 60 less 100 shows 0.
  const double to = std::max(from - spent, 0.0);
  co_await CountOver(
      duration, [=, this](double share) { TextOf(type).SetText(ToText(ToInt(std::lerp(from, to, share)))); });
  // A spend that is taken only when its icons land must not show the old balance meanwhile.
  if (AssetOf(type).Value != from) ShowCounter(type);
}

// `targetScore` is handed on as the amount spent, not as the balance to end at.
void MoneyController::UpdateStarScore(int targetScore, float duration, float delay) {
  StartRoutine(CountDown(MoneyType::Star, targetScore, duration, delay));
}
void MoneyController::UpdateKeyScore(int targetScore, float duration, float delay) {
  StartRoutine(CountDown(MoneyType::Key, targetScore, duration, delay));
}
void MoneyController::updateMoneyScore(int targetScore, float duration, float delay) {
  StartRoutine(CountDown(MoneyType::Money, targetScore, duration, delay));
}
void MoneyController::UpdateHammerScore(int targetScore, float duration, float delay) {
  StartRoutine(CountDown(MoneyType::Hammer, targetScore, duration, delay));
}

// The number of icons is for show and has no bearing on `spent`: 50 icons are cut to 20 while the
// label still runs down by the full amount. Number and target are set before `CreateImage`, so
// that the new flight has them.
void MoneyController::FlyAndCountDown(MoneyType type, UIAnimation& flight, SceneObject& target, int spent,
                                      int icons) {
  flight.SetSpawnNumber(std::clamp(icons, 0, kMostSpendIcons));
  flight.TargetPointToGo = target;
  flight.CreateImage();
  StartRoutine(CountDown(type, spent, kSpendSeconds, 0));
}

void MoneyController::ScoreStarUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber) {
  FlyAndCountDown(MoneyType::Star, *UIAnimationStarFromUi, value, RemoveScore, SpawnNumber);
}
void MoneyController::ScoreKeyUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber) {
  FlyAndCountDown(MoneyType::Key, *UIAnimationKeyFromUi, value, RemoveScore, SpawnNumber);
}
void MoneyController::ScoreMoneyUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber) {
  FlyAndCountDown(MoneyType::Money, *UIAnimationMoneyFromUi, value, RemoveScore, SpawnNumber);
}
void MoneyController::ScoreHammerUpdateWithAnimation(SceneObject& value, int RemoveScore, int SpawnNumber) {
  FlyAndCountDown(MoneyType::Hammer, *UIAnimationHammerFromUi, value, RemoveScore, SpawnNumber);
}
