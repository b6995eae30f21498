// One character's button in the character list.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class CharacterData;
class CharacterSettings;
class UiButton;
class UiImage;
class UiText;

class CharacterButton : public Component {
 public:
  // Its click: the list makes way for this character's detail view.
  void CreateButton();

  Ref<UiText> _characterName;
  Ref<UiImage> _characterImage;
  int _price = 0;  // of his next upgrade
  int _unlockLevel = 0;
  Ref<UiText> _level;
  // In the level's place on a hero not yet owned: his unlock level, his price, or where he is won.
  Ref<UiText> _unlockText;
  int _levelIndex = 0;
  std::vector<Ref<UiImage>> _levelIndexImages;
  Ref<CharacterData> _characterData;
  Ref<SceneObject> _lockBackground, _LockImage, _selectedImage;
  Ref<UiButton> _button;
  Ref<SceneObject> _characterButtonParent;
  Ref<SceneObject> _onlyForHomeBase;
  Ref<CharacterSettings> _characterSettings;
  int Index = 0;
};
