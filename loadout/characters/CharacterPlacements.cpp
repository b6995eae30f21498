// CharacterSettings: lending the detail view to the win screen, the fail screen and the home screen.
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"

namespace {

constexpr int kGoOnListener = 0;
constexpr float kMainMenuScale = 0.75f;

}  // namespace

void CharacterSettings::PlaceUnder(SceneObject& place) {
  // Moved first, since the view switches itself off whenever it is hidden on the way.
  CharacterWindowRoot->SetParent(&place, Keep::LocalPose);
  Show(CharacterWindowRoot);
  HideListAndWeapon();
  CreateLevelIndexImage();
  ShowFigure();
  Hide(ArrowRoot);
  UpdateSelectedCharacter();
  Show(Object());
}

void CharacterSettings::HideListAndWeapon() {
  Hide(CharacterButtonWindow);
  Hide(_backArrow);
  if (_weaponPreview) Hide(_weaponPreview->Object());
}

void CharacterSettings::PlaceAsOffer(SceneObject& place) {
  PlaceUnder(place);
  Show(ContinueButton->Object());
  ContinueButton->Clicked.Remove(*this);
  Hide(_uiWindowManager->UIScoreRestartButton);
  Show(_uiWindowManager->UIScoreGroupRoot);
  Show(_uiWindowManager->UIScoreGroup);
}

void CharacterSettings::UpgradeScreenSet() {
  PlaceAsOffer(*WinRoot);
  // The fail screen may have borrowed the view before a revive.
  Show(UpgradeScreenBackground);
  ContinueButton->Clicked.SetWiredEnabled(kGoOnListener, true);
}

void CharacterSettings::UpgradeScreenForFailSet() {
  PlaceAsOffer(*FailRoot);
  Hide(FailButtonsRoot);
  Hide(UpgradeScreenBackground);
  ContinueButton->Clicked.SetWiredEnabled(kGoOnListener, false);
  ContinueButton->Clicked.Add(*this, &CharacterSettings::ReturnToFailScreen);
}

void CharacterSettings::ReturnToFailScreen() {
  Hide(CharacterWindowRoot);
  Show(FailButtonsRoot);
  Hide(_uiWindowManager->UIScoreGroupRoot);
  Show(_uiWindowManager->UIScoreRestartButton);
}

void CharacterSettings::MoveCharacterScreenToMainMenu() {
  PlaceUnder(*MainMenuRoot);
  CharacterWindowRoot->SetLocalScale(kMainMenuScale);
  for (const Ref<SceneObject>& part : {FailButtonsRoot, UpgradeScreenBackground, Ref{UpgradeButton->Object()},
                                       UpgradeButtonBar, HatButton}) {
    Hide(part);
  }
}
