// The character list: a button for each character. It also drives the hat list's loading and building.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class CharacterButton;
class CharacterDatas;
class CharacterSettings;
class KRV_AudioEvent;
class ObjectTemplate;
class PlayerPreviewButtonCreater;

class CharacterButtonCreater : public Component {
 public:
  // Does nothing once the buttons exist.
  void CreateCharacterButtons();
  void UpdateCharacterUI(int index);
  void UpdateSelected();

  Ref<CharacterDatas> _characterData;
  Ref<ObjectTemplate> CharacterButtonPrefab;
  Ref<SceneObject> CharacterButtonParent;        // also the list view
  Color _LevelIndexColor, _LevelIndexNoneColor;  // a filled and an empty pip
  Ref<CharacterSettings> _characterSettings;
  Ref<PlayerPreviewButtonCreater> _hatCreater;
  Ref<KRV_AudioEvent> _ClickSound;
  std::vector<Ref<CharacterButton>> _characterButtons;

 private:
  void OnWake() override;
  void OnEnable() override { UpdateSelected(); }
  void OnStart() override;

  void Refresh(CharacterButton& button) const;
};
