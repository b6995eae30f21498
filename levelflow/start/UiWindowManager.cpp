// UiWindowManager: the home screen and the toast.
#include "levelflow/start/UiWindowManager.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/weapons/WeaponData.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/services/Device.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/Translations.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// Sets up the home screen once in OnStart, choosing what to show from the remote settings, the
// level number and the kind of scene. After that the network check repeats on a timer, and the
// buttons answer with a toast or a window. A scene reached by a pick skips the home screen:
// StartPremiumLevel presses the battle button by itself, which enters the same start chain as a
// player's press.
constexpr float kToastSeconds = 3;
constexpr float kNetworkCheckSeconds = 3;
// The panel comes after this level, so level 13 is the first to have it.
constexpr int kStarPanelAfterLevel = 12;
constexpr float kStarPanelScale = 0.39013f;

}  // namespace

void UiWindowManager::OnWake() {
  // The settings are touched only if their manager exists, and it gets this scene's save manager
  // before OnStart runs.
  if (OstraRemoteConfigManager::Instance) Remote().saveLoadManager = _saveLoadManager;
}

void UiWindowManager::OnStart() {
  // A controller wired in the scene is kept; the search is only the fallback.
  if (!_menuController) _menuController = FindInScene<MenuController>();
  OfferCommunityPages();
  PlaceStripAtStart();
  CheckUnlockWeaponWarn();
  // Starts without delay and then repeats, so the warning follows the connection both ways while
  // the scene runs.
  InvokeRepeating("CheckWifi", 0, kNetworkCheckSeconds, &UiWindowManager::CheckWifi);
  Show(SelectableCharacterWindow, _SelectableCharacter);
  if (LevelNumber() < Remote().daily_quests_level) Hide(DailyQuestButton);
  PrepareBoosterButton();
  PrepareLeagueButton();
  // The routine waits for the end of the frame before it presses the button, which leaves the
  // remaining steps here time to finish.
  if (Remote().IgnorePickLevel) StartRoutine(StartPremiumLevel());
  if (LevelNumber() < Remote().first_eol_multiplier) HideMultiplierWheel();
  if (DuelMode) ApplyDuelLayout();
}

int UiWindowManager::LevelNumber() const { return _saveLoadManager->_OutputSceneIndexNumber; }

void UiWindowManager::PlayClick() { _ButtonClickSound->Play(Object()); }

void UiWindowManager::ShowMessage(const std::string& message) {
  const Ref<SceneObject> toast = MessageWindow->Instantiate(&UICanvas03->Object());
  auto& text = PartAt<UiText>(*toast, {0, 0});
  text.SetText(message);
  // The plain message is already in place, so a text that is not a known term, such as one
  // composed with a level number, is shown as it stands.
  if (Translations::Has(message)) Translate(text, message);
  // The toast may be gone before the three seconds are over, hence the test. Each message has its
  // own toast, so several can be up at once.
  Invoke("RemoveToast", kToastSeconds, [toast] {
    if (toast) Destroy(*toast);
  });
}

void UiWindowManager::PlaceStripAtStart() {
  Show(LevelProgressWindow, !Remote().IgnorePickLevel);
  if (Remote().IgnorePickLevel) return;
  // The parent comes first because the local position is measured from it.
  LevelProgressWindow->SetParent(StartScreenPoint.Get());
  LevelProgressWindow->SetLocalPosition({1, 1, 1});
}

void UiWindowManager::CheckUnlockWeaponWarn() {
  // When this setting is on, the upgrade button takes the place of the tip and no weapon is
  // compared.
  if (Remote().main_screen_upgrade_enable) return Show(UpgradeButtonPoint);
  // Single and double pistols both count as a pistol here; everything else is judged by the
  // selected rifle.
  const bool pistol = _playerController->_pistol || _playerController->_doublePistol;
  const int held = _unlockController->ReturnWeaponIndexByNameNoKind(
      pistol ? _weaponManager->SelectedPistolIndex : _weaponManager->SelectedRifleIndex);
  // Equal levels give no warning: a weapon of level 3 against enemies of level 4 shows the tip,
  // one of level 4 does not.
  const bool outgunned = _unlockController->weaponDataCenter->weaponData.at(held)->Level <
                         _enemyLevelManager->CurrentLevelOfEnemy;
  if (outgunned) Translate(*UpgradeTipText, pistol ? "TIPPISTOL" : "TIPRIFLE");
  UpgradeTipText->Object().SetActive(outgunned);
}

void UiWindowManager::CheckWifi() {
  // With the setting off, the window is left as it is, neither shown nor hidden.
  if (Remote().internet_block_enable) Show(WifiWarningWindow, !Device::Get().networkReachable);
}

void UiWindowManager::PrepareBoosterButton() {
  const int unlockLevel = Remote().enable_powerups_level;
  // Level 0 means that boosters are turned off. With an unlock level of 5, level 4 gets the locked
  // button, level 5 the animated one and level 6 the plain one.
  if (!Remote().RemoteConfigActive || unlockLevel == 0) return Hide(BoosterMainMenuButton);
  auto& button = BoosterMainMenuButton->Get<UiButton>();
  if (LevelNumber() < unlockLevel) {
    UnlockLevelBoosterText->SetText(ToText(unlockLevel));
    // The locked button still answers a tap, but only with a toast.
    button.Clicked.Add(*this, &UiWindowManager::ShowMessage, "LOCKED");
    return;
  }
  if (LevelNumber() == unlockLevel) {
    BoosterMainMenuButton->Get<TweenPlayer>().Play();
    BoosterMainMenuButton->Get<Shine>().SetEnabled(true);
  }
  Show(BoosterMainMenuButton);
  Hide(BoosterButtonLockPart);
  Show(BoosterButtonUnlockPart);
  button.Clicked.Add(*this, &UiWindowManager::OpenBoosterWindowInMenu);
}

// Uses the same template as the window before a level. Here the button at child 2 only closes the
// window, so its label is changed to match.
void UiWindowManager::OpenBoosterWindowInMenu() {
  SceneObject& window = BoosterWindow->Instantiate(&UICanvas03->Object());
  PartAt<UiButton>(window, {2}).Clicked.Add(window, [&window] { Destroy(window); });
  Translate(PartAt<UiText>(window, {2, 0}), "CLOSE");
}

void UiWindowManager::PrepareLeagueButton() {
  if (!Remote().RemoteConfigActive) return;
  Show(LeagueButton, Remote().league_enable);
  // The tab compares this with the level number in its own OnStart, so the value has to be there
  // by then.
  if (Remote().league_enable && LeagueButtonAnim)
    LeagueButtonAnim->_unlockLevel = Remote().league_unlock_level;
}

Routine UiWindowManager::StartPremiumLevel() {
  Show(PremiumLevelInStart);
  PremiumLevelInStartMultiplierText->SetText("x" + ToText(Remote().pick_level_reward_multiplier));
  // The win screen is prepared now, before the level is played: the bonus text replaces the level
  // number.
  Hide(LevelNumberInWinScreen);
  Show(BonusLevelTextInWinScreen);
  co_await EndOfFrame{};
  // Fires the button's listeners as a tap would. IgnorePickLevel is still set, so the chain passes
  // over the pick window.
  AcceptButton->Clicked();
}

// The decline button is then the only way on, and dresses as a plain "next".
void UiWindowManager::HideMultiplierWheel() {
  for (const Ref<SceneObject>& part : MultiplierSettings) Hide(part);
  NoThanksButton->SetDelay(0.3f);
  OutPutObjects->SetLocalPosition({0, -213, 0});
  SceneObject& decline = NoThanksButton->Object();
  decline.SetLocalPosition({0, -643, 0});
  // Fades to full opacity, so the button is visible even if its image was transparent before.
  tween::Fade(decline.Get<UiImage>(), 1, 0.1f);
  decline.Get<Shine>().SetEnabled(true);
  NoThanksButtonText->SetText("No Thanks");
  Translate(*NoThanksButtonText, "Next");
}

void UiWindowManager::ApplyDuelLayout() {
  for (const Ref<SceneObject>& object : DuelModeObjectsDisable) Hide(object);
  // These four are hidden in every duel scene, in addition to what the scene lists in
  // DuelModeObjectsDisable.
  for (const Ref<SceneObject>& object : {ReviveButton, ReviveButton2, ProgressionBar, ProgressionBar2})
    Hide(object);
}

void UiWindowManager::InstantiateBonusStarRewardMainWindow() {
  if (LevelNumber() <= kStarPanelAfterLevel) return;
  // Kept in a member because Test moves it later. Up to level 12 the function returns earlier and
  // the member is left alone.
  BonusStarRewardMainWindowInstance =
      BonusStarRewardMainWindow->Instantiate(BonusStarRewardWindowParent.Get());
  BonusStarRewardMainWindowInstance->Get<UiRect>().SetAnchoredPosition(_LocationPositionMain);
  BonusStarRewardMainWindowInstance->SetLocalScale(kStarPanelScale);
}

// Needs the panel from InstantiateBonusStarRewardMainWindow. The value is shifted by 753, so 753
// puts the panel at x 0 and 800 at x 47.
void UiWindowManager::Test(float value) {
  BonusStarRewardMainWindowInstance->SetLocalPosition({value - 753, 1.5f, 0});
}
