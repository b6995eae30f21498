// Dresses two figures, the character screen's and the player in the level, in a character's body and a hat.
// Its object is the screen's figure; the operations also work while that is hidden.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class CharacterDatas;
class PlayerPreviewData;
class SkinnedRenderer;

class CharacterPreview : public Component {
 public:
  static constexpr int kModelCount = 7;

  // An index without a model changes nothing.
  void ShowPreview(int index);
  void ShowPlayer(int index);
  // The same, but for the shared default body and the check.
  void ChangePreview(int index);
  void ChangePlayer(int index);

  // These two put on the hat that is worn.
  void CreateHatsPreview();
  void CreateHatsPlayer();
  // Tries one on.
  void ShowPreviewHat(const PlayerPreviewData& hat);

  // The selected character in the worn hat.
  void SetCharacterInLevelStart();

  Ref<CharacterDatas> _characterDatas;
  Ref<SkinnedRenderer> _BodyManDefaultPreview;  // shared by the models
  std::vector<Ref<SkinnedRenderer>> _cowboyPreview;
  std::vector<Ref<PlayerPreviewData>> _Hats;
  Ref<SceneObject> _hatParentPreview;
  Ref<SkinnedRenderer> _BodyManDefaultPlayer;
  std::vector<Ref<SkinnedRenderer>> _cowboyPlayer;
  Ref<SceneObject> _hatParentPlayer;
  std::vector<Ref<SceneObject>> HatsPreview, HatsPlayer;

 private:
  void OnStart() override { CreateHatsPreview(); }
};
