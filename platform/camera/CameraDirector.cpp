#include "platform/camera/CameraDirector.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/tween/Ease.h"

void CameraDirector::OnWake() {
  RunEveryFrame(Phase::Cameras, *this, [this] { Direct(); });
}

void CameraDirector::Direct() {
  const Vec3 shake = std::exchange(_shake, Vec3{0});
  VirtualCamera* leading = VirtualCamera::Leading();
  if (!leading || !ActiveAndEnabled()) return;
  if (leading != _live.Get()) HandOverTo(*leading);

  _blendTime += Time::Delta();
  const float share = IsBlending() ? Eased(Ease::InOutSine, _blendTime / _blendSeconds) : 1;
  _view = {Lerp(_blendStart.position, leading->Object().Position(), share),
           Slerp(_blendStart.rotation, leading->Object().Rotation(), share),
           Lerp(_blendStart.fieldOfView, leading->fieldOfView, share)};
  _hasView = true;

  Object().SetPosition(_view.position);
  Object().SetRotation(_view.rotation * FromEuler(shake));
  if (auto* camera = Object().Find<Camera>()) camera->fieldOfView = _view.fieldOfView;
}

// A blend starts from what is on the screen, so one that cuts into another does not jump.
void CameraDirector::HandOverTo(VirtualCamera& next) {
  const float usual = _live ? _live->blendSeconds.value_or(defaultBlendSeconds) : defaultBlendSeconds;
  _blendSeconds = _hasView ? next.blendSeconds.value_or(usual) : 0;
  _blendTime = 0;
  _blendStart = _view;
  _live = next;
}
