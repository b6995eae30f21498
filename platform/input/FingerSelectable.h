// Lets a finger pick an object in the world: one that goes down, not over the interface, on a collider on or
// below this object holds it until it goes up.
#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

struct Finger;

class FingerSelectable : public Component {
 public:
  // It follows the finger that holds it, at its distance from the camera.
  bool draggable = false;
  // It takes whichever finger is on the screen, as an object does that was made under one.
  bool selfSelected = false;

  Event<bool> HeldChanged;  // true when it is picked, false when it is let go
  Event<> Tapped;

  bool IsSelected() const { return _finger.has_value(); }
  void Deselect();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Follow(const Finger& finger);
  bool IsUnder(const Finger& finger) const;

  std::optional<int> _finger;
};
