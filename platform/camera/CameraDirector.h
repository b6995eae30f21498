// On the object of the real camera: gives it the view of the leading VirtualCamera, blends when the lead
// changes, and adds the shake of the feedback players.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class VirtualCamera;

class CameraDirector : public Component {
 public:
  float defaultBlendSeconds = 0.3f;

  const Ref<VirtualCamera>& Live() const { return _live; }
  bool IsBlending() const { return _blendTime < _blendSeconds; }

  // Turns the view by these Euler angles, for the present frame only.
  void Shake(Vec3 degrees) { _shake += degrees; }

 private:
  struct View {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 60;
  };

  void OnWake() override;
  void Direct();
  void HandOverTo(VirtualCamera& next);

  Ref<VirtualCamera> _live;
  bool _hasView = false;
  View _view;  // without the shake
  View _blendStart;
  float _blendSeconds = 0;
  float _blendTime = 0;
  Vec3 _shake{0};
};
