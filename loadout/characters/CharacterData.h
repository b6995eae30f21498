// The data assets of the playable characters: one for each, and the list of them all.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"

class Sprite;

class CharacterData : public Asset {
 public:
  std::string _characterFullName;
  std::string _characterSureName;
  std::string _characterName;
  std::string _Description;
  Ref<Sprite> _characterImage;
  bool _selected = false;
  bool _unlocked = false;
  bool _onlyOstraBase = false;  // won only in the house battles
  int _level = 0;
  int _levelIndex = 0;  // upgrades within the level
  int _health = 0;
  int _damage = 0;
  // Ratings for the screen; the player's times come from the level alone.
  float _reloadSpeed = 0;
  float _aimSpeed = 0;
  int _unlockLevel = 0;
  int _UpdatePrice = 0;  // money
  int _BuyPrice = 0;     // stars
  bool _deadEyeSkill = false;
  int _BonusDamageSkill = 0;
  int _BonusHealthSkill = 0;
  int _BonusReloadSpeedSkill = 0;  // divides the reload time; 1 is no bonus
  std::string _characterCodeName;  // the term of the character's story
};

class CharacterDatas : public Asset {
 public:
  // Of the first selected character, or -1.
  int SelectedIndex() const {
    for (size_t i = 0; i < characterDatas.size(); ++i) {
      if (characterDatas[i]->_selected) return static_cast<int>(i);
    }
    return -1;
  }

  // A character's index is also that of his body model.
  std::vector<Ref<CharacterData>> characterDatas;
};
