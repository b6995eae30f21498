// Fights a gunfight by touch: presses the focus button, drags the sights onto a target and lets go.
#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/math/RandomSource.h"
#include "platform/scene/Ref.h"

class Collider;
class Hands;
class PitchYawController;
class PlayerController;
class SceneObject;

class Gunman {
 public:
  Gunman(Hands& hands, uint64_t seed) : _hands(hands), _random(seed) {}

  // How often he goes for the head rather than the body.
  float headShotShare = 0.5f;

  // The player, while he sits in cover with the focus button in reach; else null.
  static PlayerController* ReadyPlayer();

  // One gesture, at a key if one is in sight, else at an enemy. False when there was nothing to shoot at.
  bool ShootOnce();
  // One gesture at that collider. False when the sights never found it.
  bool ShootAt(Ref<Collider> target);
  // Fires into the air, and then stays leaned out for so long.
  void StayExposed(float seconds);

  // Null when nothing worth a shot is in sight.
  Collider* ChooseTarget(const PlayerController& player);

 private:
  void ShootAtTheGround();
  // Drags over a few frames so as to tilt the view down by that many degrees, or up for fewer than none.
  void TiltDown(float degrees);
  bool LeanOut();
  // Swings the view towards the target from cover, where a drag turns it further, before leaning out.
  void AimFromCover(Ref<Collider> target);
  // Brings the sights of the aim view onto the target. False when they never found it, or found him hidden.
  bool Track(Ref<Collider> target);
  // One frame of dragging the finger that is down so that the view turns the line of `sights` towards the
  // point, by at most `pace` canvas units. Returns the degrees that were left to turn.
  float StepTowards(const PitchYawController& view, const SceneObject& sights, Vec3 point, float pace);
  // Slides the finger onto the duck button and lets go there, which fires nothing.
  void DuckBack();

  Hands& _hands;
  RandomSource _random;
};
