#include "platform/camera/CameraDirector.h"

#include <optional>
#include <utility>

#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/tween/Ease.h"

namespace {

// Two views whose middles meet closer than this, in degrees as seen from the second, centre on one point;
// past the second figure they are taken to look at different things.
constexpr float kSharedCentreDegrees = 0.2f;
constexpr float kSeparateCentresDegrees = 1;

// The point on the second line of sight that the first one passes closest to, and how nearly the two meet
// there, from 1 (they cross) to 0 (they look at different things). Nothing when one looks away from the
// other.
std::optional<std::pair<Vec3, float>> SharedCentre(Vec3 fromA, Vec3 alongA, Vec3 fromB, Vec3 alongB) {
  const Vec3 apart = fromA - fromB;
  const float cosine = glm::dot(alongA, alongB);
  const float parallel = 1 - cosine * cosine;
  if (parallel < 1e-8f) return std::nullopt;
  const float onA = (cosine * glm::dot(alongB, apart) - glm::dot(alongA, apart)) / parallel;
  const float onB = (glm::dot(alongB, apart) - cosine * glm::dot(alongA, apart)) / parallel;
  if (onA <= 0 || onB <= 0) return std::nullopt;
  const Vec3 centre = fromB + alongB * onB;
  const float missed = Degrees(std::atan(glm::distance(fromA + alongA * onA, centre) / onB));
  const float sharing = 1 - glm::smoothstep(kSharedCentreDegrees, kSeparateCentresDegrees, missed);
  if (sharing <= 0) return std::nullopt;
  return std::pair{centre, sharing};
}

}  // namespace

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
  const SceneObject& target = leading->Object();
  _view = {Lerp(_blendStart.position, target.Position(), share),
           Slerp(_blendStart.rotation, target.Rotation(), share),
           Lerp(_blendStart.fieldOfView, leading->fieldOfView, share)};
  // Between two views that centre on one point, that point stays in the middle all the way, so that what the
  // middle of the screen marks stays marked while the view moves.
  const auto centre = IsBlending() ? SharedCentre(_blendStart.position, _blendStart.rotation * kForward,
                                                  target.Position(), target.Forward())
                                   : std::nullopt;
  if (centre) {
    const Quat onCentre =
        FromToRotation(_view.rotation * kForward, Normalized(centre->first - _view.position));
    _view.rotation = Slerp(kNoRotation, onCentre, centre->second) * _view.rotation;
  }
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
