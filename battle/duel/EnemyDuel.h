// The duel's opponent: his random looks, and his draw.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class SkinnedRenderer;

class EnemyDuel : public Component {
 public:
  void TakeWeapon();

  Ref<SceneObject> handWeapon;
  Ref<SceneObject> bellWeapon;  // in the belt
  std::vector<Ref<SceneObject>> RandomHats;
  std::vector<Ref<SkinnedRenderer>>
      Bodies;  // the base, then up to six variants; the second replaces the base

 private:
  void OnStart() override;
};
