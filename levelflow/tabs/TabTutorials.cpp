// MainMenuButtonAnim: the two guided tutorials. Each is one button that moves from place to place and
// presses, on the player's behalf, what it points at.
#include <functional>

#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "loadout/weapons/UnlockButton.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"

namespace {

// Only the presence of these two keys is tested, so the 1 stored under them carries no meaning of
// its own.
constexpr char kGunTutorialKey[] = "TutorialGun";
constexpr char kHousesTutorialKey[] = "TutorialMeta";
// The child index of the hand inside the gun tutorial's template. Reordering the template's
// children would make the steps move something else.
constexpr int kHand = 2;
constexpr float kHouseOpeningSeconds = 1.5f;

void PointAt(SceneObject& tutorial, Vec2 place, float scale) {
  tutorial.SetLocalPosition({place, 0});
  tutorial.SetLocalScale(scale);
}

// Makes `step` the button's only listener. Without the clear, a tap at a later stage would run the
// earlier stages' steps again.
void OnTap(SceneObject& tutorial, const Referent& owner, std::function<void()> step) {
  Event<>& clicked = tutorial.Get<UiButton>().Clicked;
  clicked.Clear();
  clicked.Add(owner, std::move(step));
}

}  // namespace

void MainMenuButtonAnim::StartTutorials() {
  if (HandTutorial) {
    Show(HandTutorial);
    _button->Clicked.Add(*this, &MainMenuButtonAnim::DisableHandTutorial);
  }
  // Three conditions must agree: this button carries the tutorial, the save has no record of it,
  // and the remote config enables it. The houses tutorial is decided in the same way,
  // independently of this one.
  if (_TutorialForGun && !Preferences::Has(kGunTutorialKey) && Remote().gun_onboarding_enable)
    StartGunTutorial();
  if (_TutorialForMeta && !Preferences::Has(kHousesTutorialKey) && Remote().meta_onboarding_enable) {
    StartHousesTutorial();
  }
}

void MainMenuButtonAnim::DisableHandTutorial() { Hide(HandTutorial); }

// First stage of a chain in which each tap performs the pointed action and then sets up the next:
// open the tab, buy the gun, start the battle. The x positions here and in GoBattleNow depend on
// `league_enable`, so a layout change needs both variants adjusted.
void MainMenuButtonAnim::StartGunTutorial() {
  DisableHandTutorial();  // the tutorial brings its own
  TempTutorial = _Tutorial->Instantiate(TutorialPosition.Get());
  PointAt(*TempTutorial, {Remote().league_enable ? 102 : 219, -1116}, 0.7f);
  OnTap(*TempTutorial, *this, [this] {
    ButtonClicked();
    TutorialGunPoint();
  });
  // Recorded at the start, not at the end, so a player who leaves halfway is not shown the
  // tutorial again.
  Preferences::SetInt(kGunTutorialKey, 1);
}

void MainMenuButtonAnim::TutorialGunPoint() {
  PointAt(*TempTutorial, {-8, -430}, 1.4f);
  TempTutorial->Child(kHand).SetLocalPosition({46.4f, 25.8f, 0});
  OnTap(*TempTutorial, *this, [this] {
    // The purchase goes through the UnlockButton on the root's second child, so that child has to
    // be the gun that the hand points at.
    GunButtonRoot->Child(1).Get<UnlockButton>().BuyFromStore();
    GoBattleNow();
  });
}

void MainMenuButtonAnim::GoBattleNow() {
  PointAt(*TempTutorial, {Remote().league_enable ? -78 : 0, -1073}, 0.7f);
  TempTutorial->Child(kHand).SetLocalPosition({19, 117, 0});
  OnTap(*TempTutorial, *this, [this] {
    BattleButon->Clicked();
    BattleStart();
  });
}

// Ends the gun tutorial. The check makes the call harmless when no gun tutorial was started.
void MainMenuButtonAnim::BattleStart() {
  if (TempTutorial) Destroy(*TempTutorial);
}

void MainMenuButtonAnim::StartHousesTutorial() {
  DisableHandTutorial();
  TempTutorialMeta = _TutorialMeta->Instantiate(TutorialMetaStartPosition.Get());
  PointAt(*TempTutorialMeta, {437, -1098}, 0.75f);
  OnTap(*TempTutorialMeta, *this, [this] {
    _button->Clicked();
    GoKeyPoint();
  });
  Preferences::SetInt(kHousesTutorialKey, 1);
}

void MainMenuButtonAnim::GoKeyPoint() {
  // A page without a house card leaves nothing to point at.
  if (!_HouseBuildButton) return DisableTutorial();
  TempTutorialMeta->SetLocalPosition({-22, 50, 0});
  // Without key unlocking there is no house to open first, so the same tap target goes straight to
  // the build step and the pause is skipped.
  if (!Remote().Meta_unlock_with_key) return GoBuildButton();
  OnTap(*TempTutorialMeta, *this, [this] {
    _HouseButton->Clicked();
    StartRoutine(PauseBeforeBuildStep());
  });
}

// Gives the house 1.5 seconds to open before the pointer returns at its new place. Until
// GoBuildButton replaces it, the hidden button still holds the step that presses the house.
Routine MainMenuButtonAnim::PauseBeforeBuildStep() {
  Hide(TempTutorialMeta);
  co_await Seconds{kHouseOpeningSeconds};
  if (!ThisOpened) {  // the player has walked away meanwhile
    DisableTutorial();
    co_return;
  }
  Show(TempTutorialMeta);
  TempTutorialMeta->SetLocalPosition({45, 0, 0});
  GoBuildButton();
}

void MainMenuButtonAnim::GoBuildButton() {
  OnTap(*TempTutorialMeta, *this, [this] {
    _HouseBuildButton->Clicked();
    DisableTutorial();
  });
}

// Ends the houses tutorial only, whether it was completed, abandoned or had nothing to point at.
// The gun tutorial is removed by BattleStart.
void MainMenuButtonAnim::DisableTutorial() {
  if (TempTutorialMeta) Destroy(*TempTutorialMeta);
}
