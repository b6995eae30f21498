// On the root of a weapon's model: where its muzzle is and how it sounds.
#pragma once

#include "platform/scene/Component.h"

class KRV_AudioEvent;

class Weapon : public Component {
 public:
  Ref<SceneObject> tipPoint;
  Ref<KRV_AudioEvent> audioSource;  // the shot
  Ref<KRV_AudioEvent> ReloadAudioEvent;
};
