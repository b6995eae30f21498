// UiWindowManager: from the battle button, through the pick-level and booster windows, to the level's start.
#include <array>
#include <utility>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/text/TranslatedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/events/CustomEvent.h"

namespace {

// Takes a press of the battle button to the running level. ChallengeWindowCheckInStart passes on
// to CreatePickLevelWindow, then CreateBoosterWindow, then StartLevelNow; a step whose window is
// turned off, not yet unlocked or not due calls the next one directly, while a shown window calls
// it from its buttons. Accepting a horse or train pick leaves this chain by loading another scene.
// PickLevelIncrementFunc and BoosterIncrement move the saved counters on, and a counter at 0 makes
// its window due at the next start.
constexpr char kPickCounterKey[] = "PickLevelIncrement";
constexpr char kRotationKey[] = "pick_level_choice_Rotation";
constexpr char kFreePickUsedKey[] = "PickLevelFree";
constexpr char kBoosterCounterKey[] = "BoosterWindowIncrement";
constexpr char kPickPlacement[] = "PickLevel";

// The values of `pick_level_choice`. The rotation numbers the first three from 1.
enum PickChoice { kHard, kHorse, kTrain, kInTurn };
// The values of `pick_level_price`.
enum PickPrice { kAlwaysVideo, kFirstIsFree };

// Indexed by PickChoice, so the order has to match kHard, kHorse, kTrain. kInTurn has no title and
// must go through OfferedPick first.
constexpr std::array kPickTitles{"Hard Level", "Horse Level", "Train Level"};

// The pick-level window has a card for the ordinary level and one for the premium level.
constexpr int kOrdinaryCard = 3, kPremiumCard = 5;
constexpr int kAcceptButton = 1, kTitle = 2, kReward = 3, kFirstPicture = 4;  // on the premium card

// What counts is that the key exists, not the value stored under it.
bool PickIsFree() { return Remote().pick_level_price == kFirstIsFree && !Preferences::Has(kFreePickUsedKey); }

// Under kFirstIsFree a pick costs a video once the free one is used. A price outside the two known
// values makes both this and PickIsFree false.
bool PickCostsVideo() {
  const int price = Remote().pick_level_price;
  return price == kAlwaysVideo || (price == kFirstIsFree && !PickIsFree());
}

// Counts one won level. At `frequency` the counter goes back to 0, which makes its window due.
void CountTowardsWindow(int& counter, int frequency, const char* key) {
  // With a frequency of 3 the counter runs 0, 1, 2, 0; a frequency of 1 or less keeps it at 0.
  // Adding 1.0 makes the comparison in floating point, so a counter at the largest int goes back
  // to 0 instead of overflowing.
  counter = counter + 1.0 >= frequency ? 0 : counter + 1;
  Preferences::SetInt(key, counter);
}

}  // namespace

void UiWindowManager::ChallengeWindowCheckInStart() {
  // The exchange sets the flag and returns its old value, so a second press ends here and cannot
  // put up a second set of windows.
  if (std::exchange(_battlePressed, true)) return;
  // This only updates the warning window; the start goes on with or without a network.
  CheckWifi();
  if (_ChallengeMode) {
    Hide(StartGameWantedImage);
    Show(ChallengeWindow);
    ClearHomeScreen();
  }
  if (Remote().is_trigger == PlacementMode::kAlsoAtLevelStart)
    _moneyController->ShowInterstitials("LevelStart");
  CreatePickLevelWindow();
}

// Can run more than once on the way to a level, for example in challenge mode and again in
// StartLevelNow, so it has to stay harmless when repeated.
void UiWindowManager::ClearHomeScreen() {
  Hide(BackgroundWindow);
  Hide(MenuButtons);
  _playerController->CameraNormal();
}

void UiWindowManager::CreatePickLevelWindow() {
  const int firstLevel = Remote().level_pick_start;
  // A first level of 0 turns the window off. With 5, level 4 goes straight on to the booster step
  // and level 5 may see the window. IgnorePickLevel marks a scene that was itself reached by a
  // pick.
  if (firstLevel == 0 || Remote().IgnorePickLevel || LevelNumber() < firstLevel) return CreateBoosterWindow();
  PickLevelIncrement = Preferences::GetInt(kPickCounterKey);
  if (PickLevelIncrement != 0) return CreateBoosterWindow();

  SceneObject& window = PickLevelWindow->Instantiate(UnderLoadingParent.Get());
  PickLevelWindowClone = window;
  SceneObject& premium = window.Child(kPremiumCard);
  PartAt<UiText>(premium, {kReward, 0}).SetText("x" + ToText(Remote().pick_level_reward_multiplier));
  // Without a mission sprite the card keeps the picture of its template. The native size is taken
  // from the sprite, so it is set after it.
  if (_enemyLevelManager->_missionSprite) {
    auto& mission = PartAt<UiImage>(window, {kOrdinaryCard, 1});
    mission.sprite = _enemyLevelManager->_missionSprite;
    mission.SetNativeSize();
  }
  ShowPickChoice(premium);

  // The offer is reported as a rewarded ad only when accepting it would really ask for a video.
  if (PickCostsVideo()) _ostraAnalytics->SuggestedRewardedAd(kPickPlacement);
  if (PickIsFree()) ChildAt(premium, {kAcceptButton, 3}).SetActive(false);  // the video icon

  // The next two buttons both decline, and lead on to the booster step just as a granted hard
  // level does.
  PartAt<UiButton>(window, {1}).Clicked.Add(*this, &UiWindowManager::ClosePickWindow);
  PartAt<UiButton>(window, {kOrdinaryCard, 2}).Clicked.Add(*this, &UiWindowManager::ClosePickWindow);
  PartAt<UiButton>(premium, {kAcceptButton}).Clicked.Add(*this, &UiWindowManager::AcceptPick);
}

// Anything unknown, from the settings or from the save, is the hard level.
int UiWindowManager::OfferedPick() const {
  // The rotation counts from 1 and the choices from 0: a rotation of 2 gives 1, which is kHorse. A
  // rotation still at 0 gives -1 and falls back to kHard below.
  const int choice =
      Remote().pick_level_choice == kInTurn ? CurrentRotationLevel - 1 : Remote().pick_level_choice;
  return choice == kHorse || choice == kTrain ? choice : kHard;
}

void UiWindowManager::ShowPickChoice(SceneObject& card) {
  if (Remote().pick_level_choice == kInTurn) {
    // Has to be loaded before OfferedPick is asked, which reads the member and not the save. A
    // stored value below 1 becomes 1, the hard level.
    CurrentRotationLevel = std::max(Preferences::GetInt(kRotationKey), 1);
    Preferences::SetInt(kRotationKey, CurrentRotationLevel);
    Log::Info("CurrentRotationLevel: {}", CurrentRotationLevel);
  }
  // The pictures lie in the order of PickChoice from child 4 on, so a horse level switches on
  // child 5.
  card.Child(kFirstPicture + OfferedPick()).SetActive(true);
  // Tests the setting, not the offer: a fixed hard level keeps the template's title, while a hard
  // level that comes up in turn gets its title set.
  if (Remote().pick_level_choice != kHard)
    Translate(PartAt<UiText>(card, {kTitle}), kPickTitles[OfferedPick()]);
}

void UiWindowManager::AcceptPick() {
  PlayClick();
  if (PickIsFree()) {
    GrantPick();
    // Written only for a free pick, so one paid with a video does not use up the free one.
    Preferences::SetInt(kFreePickUsedKey, 1);
  } else if (PickCostsVideo()) {
    const auto grant = [this] { GrantPick(); };
    _moneyController->RequestVideo(*this, kPickPlacement, {.rewarded = grant, .closed = grant});
  }
}

// A hard pick stays in this scene and goes on through ClosePickWindow. A horse or train pick loads
// a random scene from its list and sets IgnorePickLevel, on which OnStart runs StartPremiumLevel
// and CreatePickLevelWindow steps aside.
void UiWindowManager::GrantPick() {
  Remote().SelectedPremiumLevel = true;
  if (OfferedPick() == kHard) {
    Log::Info("Change Cover time For this");
    StartRoutine(ShortenCoverTime());
    ClosePickWindow();
    return;
  }
  _menuController->LoadSceneByName(PickRandom(OfferedPick() == kHorse ? HorseLevels : TrainLevels));
  Remote().IgnorePickLevel = true;
}

Routine UiWindowManager::ShortenCoverTime() {
  co_await RealSeconds{1};
  _playerController->_shotableTime = Remote().special_cover_time_hardlevel;
}

void UiWindowManager::ClosePickWindow() {
  // Several buttons lead here. The member is emptied as the window is destroyed, so a further call
  // returns before it can open a second booster window.
  if (!PickLevelWindowClone) return;
  Destroy(*std::exchange(PickLevelWindowClone, nullptr));
  PlayClick();
  CreateBoosterWindow();
}

void UiWindowManager::CreateBoosterWindow() {
  const int unlockLevel = Remote().enable_powerups_level;
  if (unlockLevel == 0 || LevelNumber() < unlockLevel) return StartLevelNow();
  BoosterWindowIncrement = Preferences::GetInt(kBoosterCounterKey);
  if (BoosterWindowIncrement != 0) return StartLevelNow();

  SceneObject& window = BoosterWindow->Instantiate(&UICanvas03->Object());
  // The captured name is itself a reference to the scene object, so the handler stays valid after
  // this function returns. The level waits for this button.
  PartAt<UiButton>(window, {2}).Clicked.Add(*this, [this, &window] {
    StartLevelNow();
    Destroy(window);
  });
  Hide(StartGameWantedImage);
  ClearHomeScreen();
}

void UiWindowManager::StartLevelNow() {
  // Keeps the sound and the start event to one time per level, whichever path arrives first.
  if (std::exchange(_levelStarted, true)) return;
  _battleStartSound->Play(Object());
  LevelStartEvent->CustomEmitterFunc();
  Hide(ChallengeWindow);
  ClearHomeScreen();
}

void UiWindowManager::PickLevelIncrementFunc() {
  if (LevelNumber() < Remote().level_pick_start) return;
  if (Remote().pick_level_choice == kInTurn) {
    const int stored = Preferences::GetInt(kRotationKey);
    // Goes 1, 2, 3 and back to 1, and any other stored value also restarts at 1. It steps on each
    // counted win, whether or not the window is due.
    CurrentRotationLevel = stored == 1 || stored == 2 ? stored + 1 : 1;
    Preferences::SetInt(kRotationKey, CurrentRotationLevel);
  }
  CountTowardsWindow(PickLevelIncrement, Remote().level_pick_frequency, kPickCounterKey);
}

void UiWindowManager::BoosterIncrement() {
  if (LevelNumber() < Remote().enable_powerups_level) return;
  // Counts on from the member that CreateBoosterWindow reads from the save, and stores the result
  // under the booster's own key.
  CountTowardsWindow(BoosterWindowIncrement, Remote().powerups_frequency_level, kBoosterCounterKey);
}
