// A sound effect, as the fields of components hold it.
#pragma once

#include "platform/scene/Asset.h"

class SceneObject;

class KRV_AudioEvent : public Asset {
 public:
  // `Position` may be empty.
  virtual void Play(Ref<SceneObject> Position) = 0;
};
