// CharacterSettings: showing a character, and the effects that answer an upgrade.
#include "loadout/characters/CharacterSettings.h"

#include <cmath>

#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterButtonCreater.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/hats/PlayerPreview.h"
#include "loadout/upgrades/UpgradeSteps.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// To two decimals, which also hides the error that the steps of a float add up to.
std::string RatingText(float rating) {
  // For example, 1.2999999 becomes 129.99999, rounds to 130 and is shown as 1.3.
  return ToText(static_cast<float>(std::nearbyint(rating * 100.0) / 100));
}

template <class T>
void FindIfEmpty(Ref<T>& peer) {
  // A peer set in the scene is kept. The search takes in inactive objects too, since a peer may be
  // hidden at that moment.
  if (!peer) peer = FindInScene<T>(Inactive::Include);
}

}  // namespace

void CharacterSettings::OnEnable() { ShowFigure(); }

void CharacterSettings::OnStart() {
  FindIfEmpty(_characterButtonCreater);
  FindIfEmpty(_playerPreview);
  FindIfEmpty(_characterManager);
}

void CharacterSettings::OnDisable() {
  // A purchase still waiting for its stars is settled first, because that redraws this view and
  // starts effects; the hiding below then comes after it.
  FinishPendingPurchase();
  if (_characterPreview) Hide(_characterPreview->Object());
  Show(CharacterButtonParent);
  Hide(Object());
  Hide(HatMenus);
}

void CharacterSettings::ShowFigure() {
  Show(_characterPreview->Object());
  // OnStart may not have looked this peer up yet when the view is first enabled, so it can still
  // be empty here.
  if (_playerPreview) Hide(_playerPreview->Object());
}

CharacterData& CharacterSettings::Character(int index) const { return _characterManager->Character(index); }

void CharacterSettings::Play(Ref<KRV_AudioEvent> sound) {
  if (sound) sound->Play(nullptr);
}

void CharacterSettings::CreateLevelIndexImage() {
  // Works on the same list of images that ShowCurrentStatSelectedCharacter passes to Fill, so the
  // pips have to be created before a character is shown for their colors to appear.
  UpgradePips::Create(_levelIndexImages, *LevelIndexImage, *LevelIndexParent,
                      _characterManager->_maxLevelIndex);
}

void CharacterSettings::UpdateSelectedCharacter() {
  ShowCurrentStatSelectedCharacter(_characterManager->GetSelectedCharacterIndex());
}

// Redraws the whole view for one character without selecting him: the arrows use it to browse, and
// UpdateSelectedCharacter uses it to return to the selected one. The index must be a valid one,
// since the character is fetched before anything else.
void CharacterSettings::ShowCurrentStatSelectedCharacter(int index) {
  const CharacterData& character = Character(index);
  _characterPreview->ShowPreview(index);
  CharacterLevelText->SetText(ToText(character._level));
  CharacterNameText->SetText(character._characterFullName);
  UpgradePriceText->SetText(ToText(character._UpdatePrice));
  UpgradePips::Fill(_levelIndexImages, character._levelIndex, _characterButtonCreater->_LevelIndexColor,
                    _characterButtonCreater->_LevelIndexNoneColor, _tween1, _tween2);
  // CreateInfoWindow reads this index later, so it has to follow each character shown and not just
  // the selected one.
  CurrentIndexOfCharacter = index;
  ShowStats(character);
  PistolName->SetText(_weaponManager->SelectedPistolIndex);
  RifleName->SetText(_weaponManager->SelectedRifleIndex);
  SetArrows(index);
  CreateBonusSkillButton(index);
  CheckButton(index);
}

void CharacterSettings::ShowStats(const CharacterData& character) {
  const CharacterManager& steps = *_characterManager;
  _healthTextCurrent->SetText(ToText(character._health));
  _AimSpeedCurrent->SetText(RatingText(character._aimSpeed));
  _ReloadCurrent->SetText(RatingText(character._reloadSpeed));
  // The sum is made in double and turned into a whole number only at the end, so a fraction in the
  // step still counts towards the result.
  _healthTextNext->SetText(ToText(ToInt(static_cast<double>(character._health) + steps.IncreaseHealth)));
  _AimSpeedNext->SetText(RatingText(character._aimSpeed + steps.IncreaseAimSpeed));
  _ReloadNext->SetText(RatingText(character._reloadSpeed + steps.IncreaseReloadSpeed));
}

void CharacterSettings::SetArrows(int index) {
  // At index 0 the target is -1 and the previous arrow disappears; with seven characters, index 6
  // gives the target 7 and hides the next arrow.
  SetArrow(*ArrowPrevious, index - 1);
  SetArrow(*ArrowNext, index + 1);
}

void CharacterSettings::SetArrow(UiButton& arrow, int target) {
  const bool exists = target >= 0 && target < _characterManager->CharacterCount();
  Show(arrow.Object(), exists);
  // This runs for each character shown. Without the clearing, old listeners would stay and one
  // click would also show the targets of earlier characters.
  arrow.Clicked.Clear();
  if (!exists) return;
  arrow.Clicked.Add(*this, &CharacterSettings::ShowCurrentStatSelectedCharacter, target);
  arrow.Clicked.Add(*this, &CharacterSettings::Play, ArrowSound);
}

void CharacterSettings::CheckButton(int index) {
  const CharacterData& character = Character(index);
  const bool owned = character._unlocked;
  const bool forSale = !owned && !character._onlyOstraBase;
  // The comparison is strict: an unlock level of 5 is not reached at scene index 5, but is at 6.
  const bool reached = character._unlockLevel < _saveLoadManager->_OutputSceneIndexNumber;
  // At most one of the four buttons is visible: select or upgrade for an owned character, purchase
  // or unlock level for one that is for sale. A home base character who is not owned gets none of
  // them, only the lock and his own sign.
  Show(SelectButton->Object(), owned && !character._selected);
  Show(UpgradeButton->Object(), owned && character._selected);
  Show(PurchaseButton->Object(), forSale && reached);
  Show(UnlockLevelButton->Object(), forSale && !reached);
  Show(_lockImage, !owned);
  Show(_onlyHomebase, character._onlyOstraBase);

  if (owned) {
    // Only the button that fits the state gets its listeners and texts renewed; the others are
    // hidden by the lines above.
    character._selected ? OfferUpgrade(index) : OfferSelection(index);
  } else if (reached) {
    OfferPurchase(index);
  } else {
    UnlockLevelButton->interactable = false;
    UnlockLevelText->SetText("Unlock Level " + ToText(character._unlockLevel));
  }
}

void CharacterSettings::OfferSelection(int index) {
  Event<>& clicked = SelectButton->Clicked;
  clicked.Clear();
  // The selection is added ahead of the refresh, because the refresh asks the manager for the
  // selected index and would otherwise redraw the former character.
  clicked.Add(*_characterManager, &CharacterManager::CharacterSelection, index);
  clicked.Add(*this, &CharacterSettings::UpdateSelectedCharacter);
  clicked.Add(*this, &CharacterSettings::Play, SelectSound);
  clicked.Add(*this, &CharacterSettings::SelectEffect);
}

void CharacterSettings::SuccessUpgrade() {
  Play(MoneySpendSound);
  // It plays when it comes on.
  Hide(particleEffect);
  Show(particleEffect);
}

void CharacterSettings::FailUpgrade() {
  Play(NoMoneySound);
  _uiWindowManager->NoOfferStarCheck();
}

void CharacterSettings::LevelUpEffect() {
  Show(_particleLevel->Object());
  _particleLevel->Play();
  // The text shrinks from 1.2 to its normal size in 1.5 seconds, while its color goes from white
  // to TextColor in one.
  tween::ScaleFrom(CharacterLevelText->Object(), 1.2f, 1, 1.5f).Eased(Ease::InOutSine);
  CharacterLevelText->color = kWhite;
  tween::Tint(*CharacterLevelText, TextColor, 1).Eased(Ease::InOutSine);
  SelectEffect();
  Play(LevelUpSound);
  Play(LevelUpSound2);
}

void CharacterSettings::SelectEffect() {
  // The fill exists only for the flash. Its factor fades from 0.7 to 0 in half a second, and the
  // completion removes the very component that was added here.
  auto& flash = _RawImage->Object().Add<ColorFill>();
  flash.factor = 0.7f;
  tween::Field(flash, flash.factor, 0, 0.5f).Eased(Ease::InOutSine).OwnedBy(*this).OnComplete([this, &flash] {
    RemoveComponent(flash);
  });
  // The picture rests at kPictureScale, so ending at 1 would leave it smaller than the screen
  // expects.
  tween::ScaleFrom(_RawImage->Object(), 1.7f, kPictureScale, 0.7f).Eased(Ease::InOutSine);
}
