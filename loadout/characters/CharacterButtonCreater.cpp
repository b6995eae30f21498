/*
 * Builds one button per character asset and copies the asset's state onto it. Creation sets what
 * stays fixed, such as the index, the clicks and the home-base mark, while Refresh rewrites what
 * can change. UpdateCharacterUI refreshes one button and UpdateSelected all of them. A button's
 * position in _characterButtons is its character's index in the asset list, which is how
 * UpdateCharacterUI finds it.
 */
#include "loadout/characters/CharacterButtonCreater.h"

#include "core/flow/SaveLoadManager.h"
#include "loadout/characters/CharacterButton.h"
#include "loadout/characters/CharacterData.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Translations.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr char kHousePrizeTerm[] = "characters.housePrize";
constexpr char kStar[] = "\u2605";

}  // namespace

void CharacterButtonCreater::OnWake() { _hatCreater->InAwake(); }

void CharacterButtonCreater::OnStart() {
  CreateCharacterButtons();
  _hatCreater->InStart();
}

void CharacterButtonCreater::CreateCharacterButtons() {
  if (!_characterButtons.empty()) return;
  for (const Ref<CharacterData>& character : _characterData->characterDatas) {
    auto& button = CharacterButtonPrefab->Instantiate(CharacterButtonParent.Get()).Get<CharacterButton>();
    button.Object().name = character->name;
    // Taken before the button is added, so the first gets 0 and each matches its character's place
    // in the list.
    button.Index = CountOf(_characterButtons);
    button._characterData = character;
    button._characterButtonParent = CharacterButtonParent;
    button._characterSettings = _characterSettings;
    button._button->Clicked.Add(button, &CharacterButton::CreateButton);
    button._button->Clicked.Add(*_ClickSound, &KRV_AudioEvent::Play, Ref{Object()});
    Show(button._onlyForHomeBase, character->_onlyOstraBase);
    Refresh(button);
    _characterButtons.push_back(button);
  }
}

// May be called before OnStart, so it builds the buttons first; an index outside the list makes
// at() throw.
void CharacterButtonCreater::UpdateCharacterUI(int index) {
  CreateCharacterButtons();
  Refresh(*_characterButtons.at(index));
}

void CharacterButtonCreater::UpdateSelected() {
  // More than the mark, since a character can also be won or raised elsewhere.
  for (const Ref<CharacterButton>& button : _characterButtons) Refresh(*button);
}

void CharacterButtonCreater::Refresh(CharacterButton& button) const {
  const CharacterData& character = *button._characterData;
  button._characterName->SetText(character._characterFullName);
  button._characterImage->sprite = character._characterImage;
  button._price = character._UpdatePrice;
  button._unlockLevel = character._unlockLevel;
  button._level->SetText("LVL " + ToText(character._level));
  button._levelIndex = character._levelIndex;
  const bool owned = character._unlocked;
  Show(button._lockBackground, !owned);
  Show(button._LockImage, !owned);
  Show(button._selectedImage, character._selected);
  for (int i = 0; i < CountOf(button._levelIndexImages); ++i) {
    // With a _levelIndex of 2, pips 0 and 1 are filled and the rest empty.
    button._levelIndexImages[i]->color = i < character._levelIndex ? _LevelIndexColor : _LevelIndexNoneColor;
    Show(button._levelIndexImages[i]->Object(), owned);
  }

  // Beside the padlock, a hero's own level would read as the level that unlocks him. So a hero not yet owned
  // shows, in its place, what it takes to get him, as his page does.
  Show(button._level->Object(), owned);
  // A button without this text is done here; the level stays hidden for a hero not owned.
  if (!button._unlockText) return;
  Show(button._unlockText->Object(), !owned);
  if (owned) return;
  // Checked first, so a house prize shows no price or level, whatever its other fields hold.
  if (character._onlyOstraBase) {
    button._unlockText->SetText(Translations::Of(kHousePrizeTerm));
  } else if (character._unlockLevel < _characterSettings->_saveLoadManager->_OutputSceneIndexNumber) {
    // The level must be passed, not just reached: with an _unlockLevel of 5, the price shows from
    // a scene number of 6.
    button._unlockText->SetText("Hire for " + ToText(character._BuyPrice) + " " + kStar);
  } else {
    button._unlockText->SetText("Unlock Level " + ToText(character._unlockLevel));
  }
}
