// The playable characters in a level scene: their saved progress, and which of them is selected.
#pragma once

#include "loadout/characters/CharacterData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Component.h"

class CharacterManager : public Component {
 public:
  Ref<CharacterDatas> characterDatas;

  // -1 when none is selected.
  int GetSelectedCharacterIndex() const {
    const auto& characters = characterDatas->characterDatas;
    for (int i = 0; i < CountOf(characters); ++i) {
      if (characters[i]->_selected) return i;
    }
    return -1;
  }
  // Null when none is selected.
  CharacterData* SelectedCharacter() const {
    const int index = GetSelectedCharacterIndex();
    return index < 0 ? nullptr : characterDatas->characterDatas[index].Get();
  }
};
