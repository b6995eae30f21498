/*
 * Swaps the list for the detail view, which is switched on before it is filled for this button's
 * Index.
 */
#include "loadout/characters/CharacterButton.h"

#include "loadout/characters/CharacterSettings.h"
#include "platform/scene/Visibility.h"

void CharacterButton::CreateButton() {
  Hide(_characterButtonParent);
  Show(_characterSettings->Object());
  _characterSettings->CreateLevelIndexImage();
  _characterSettings->ShowCurrentStatSelectedCharacter(Index);
}
