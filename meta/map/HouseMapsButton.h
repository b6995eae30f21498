// The parts of one pin on the houses map, a house's or a chapter's. The map's controller dresses it.
#pragma once

#include "platform/scene/Component.h"

class HouseButton;
class UiButton;
class UiImage;
class UiText;

class HouseMapsButton : public Component {
 public:
  Ref<HouseButton> _HouseButton;  // the card that a house's pin mirrors
  Ref<UiImage> _LockImage;        // transparent while the pin bears no mark
  Ref<UiButton> _HouseAllButton;
  Ref<UiImage> _KeyBar;  // the keys put in, or the way through the chapter
  Ref<SceneObject> BarBackground;
  Ref<UiText> _HouseName;
  Ref<SceneObject> _ParticleCurrentLocation;
  Ref<SceneObject> _TextParent;
  Ref<UiImage> _LocationIcon;
};
