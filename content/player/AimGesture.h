// Brings the fingers to the cover where the player stands, so that one gesture is one shot: a press on the
// focus button arms him and leans him out, dragging aims, and letting go fires. While he is still out, a
// touch anywhere in the view does the same; in cover, it looks around. A touch that begins on any other
// button does nothing here, and one that ends on the cancel button, off target, ducks back without a shot.
#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class PlayerController;
class PlayerTrigger;
struct Finger;

class AimGesture : public Component {
 public:
  Ref<PlayerController> player;

  void PressFocusButton(Vec2 screenPoint);

 private:
  void OnWake() override;
  void FollowFingers();
  void Begin(const Finger& finger, PlayerTrigger& cover);
  void End(const Finger& finger, PlayerTrigger& cover);
  // Null while he cannot fight.
  PlayerTrigger* Cover() const;

  std::optional<int> _finger;  // the one that turns the view
};
