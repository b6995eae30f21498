// Plays the bodily answers to one happening together: camera impulses, shakes of objects and a vibration.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

struct CameraImpulse {
  enum class Shape {
    Kick,    // one sharp swing that settles
    Rumble,  // a tremble that fades
    Sway,    // a slow drift that builds up over `seconds` and lasts until the player is stopped
  };

  Shape shape = Shape::Kick;
  // How far the view is thrown about each of its axes, in degrees. A negative x throws it up.
  Vec3 velocity{0};
  float seconds = 0.25f;
};

struct ObjectShake {
  Ref<SceneObject> object;
  Vec3 degrees{0};
  float seconds = 0.2f;
};

class FeedbackPlayer : public Component {
 public:
  std::vector<CameraImpulse> cameraImpulses;
  std::vector<ObjectShake> objectShakes;
  bool vibrates = false;

  // Starts over, except that a sway which is under way goes on undisturbed.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playedAt.has_value(); }

 private:
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  std::optional<double> _playedAt;  // the last time, in game time
  double _playingSince = 0;
};
