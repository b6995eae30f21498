/*
 * Moves the content under a finger and lets it coast, spring back or glide once the finger is
 * gone. While it is held, OnDrag places the content from the grip taken in OnPress, and
 * OnLateFrame measures its speed. That speed outlives the release, and Coast uses it up frame by
 * frame. Every move is judged by Limits through Overshoot and written by MoveContent, which leaves
 * a way that does not scroll untouched.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Time.h"
#include "platform/ui/Interface.h"

namespace {

constexpr float kGive = 0.35f;  // how much of a drag past the limits the content follows
// Rates, a second, at which the speed fades within the limits and past them, and the overshoot springs back.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpring = 12;
constexpr float kSpeedTracking = 20;
constexpr float kRestingSpeed = 10;       // units a second
constexpr float kRestingDistance = 0.5f;  // nearer than this, the content jumps to its place
constexpr float kRestingError = 0.01f;
constexpr float kGlidingSpeed = 250;  // below it, content that rests on steps stops coasting and glides

}  // namespace

void ScrollView::ScrollTo(const SceneObject& target) {
  // Waiting layouts may still move or resize the target, so they run before it is measured.
  Service<Interface>().LayOut();
  const Vec2 wanted =
      ContentPosition() + Rect().LocalArea().Center() - Vec2{Object().PointToLocal(target.Position())};
  MoveContent(wanted - Overshoot(wanted));
  _velocity = {};
}

bool ScrollView::AtRest() const {
  // Without content the answer is false too.
  if (!content || _held || _velocity != Vec2{0}) return false;
  const Vec2 position = ContentPosition();
  return Overshoot(position) == Vec2{0} &&
         glm::all(glm::lessThan(glm::abs(RestingPlace(position) - position), Vec2{kRestingError}));
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  // The speed below divides by the frame's time, so a frame without any is skipped.
  if (!content || seconds <= 0) return;
  if (!_held) return Coast(seconds);
  const Vec2 speed = (ContentPosition() - _lastPosition) / seconds;
  // Blended over several frames, so that one uneven frame does not decide the fling: at 1/60 s it
  // moves a third of the way to the new speed.
  _velocity = Lerp(_velocity, speed, kSpeedTracking * seconds);
  _lastPosition = ContentPosition();
}

void ScrollView::OnDisable() {
  _held = false;
  _velocity = {};
}

void ScrollView::OnPress(const UiTouch& touch) {
  if (!content) return;
  _held = true;
  _velocity = {};
  _lastPosition = ContentPosition();
  // Undoes the give, so that content caught while springing back does not jump. Caught 35 past its
  // limit, it gets a grip 65 further out; OnDrag then sees 100 past and shows 35 again.
  _grip = _lastPosition + Overshoot(_lastPosition) * (1 / kGive - 1) - touch.local;
}

void ScrollView::OnDrag(const UiTouch& touch) {
  if (!_held) return;
  const Vec2 wanted = touch.local + _grip;
  MoveContent(wanted - Overshoot(wanted) * (1 - kGive));
}

void ScrollView::OnRelease(const UiTouch& /*touch*/, bool /*completed*/) { _held = false; }

bool ScrollView::ClaimsDrag(Vec2 travel) const {
  // An exactly diagonal drag counts as vertical.
  return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

void ScrollView::MoveContent(Vec2 position) {
  SceneObject& moved = content->Object();
  moved.SetLocalPosition({glm::mix(ContentPosition(), position, Axes()), moved.LocalPosition().z});
}

std::pair<Vec2, Vec2> ScrollView::Limits() const {
  const Area view = Rect().LocalArea();
  const Vec2 scale = content->Object().LocalScale();
  // Room left over by content smaller than the view; the pivot shares it out, and both limits
  // become the same place.
  const Vec2 spare = glm::max(view.Size() - content->Size() * scale, 0.f);
  const Vec2 highest = view.min - content->LocalArea().min * scale + spare * content->Pivot();
  // Content 800 high in a view of 500 can travel 300 between its limits.
  const Vec2 lowest = highest - glm::max(content->Size() * scale - view.Size(), 0.f);
  return {lowest, highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  const auto [lowest, highest] = Limits();
  return (position - glm::clamp(position, lowest, highest)) * Axes();
}

Vec2 ScrollView::RestingPlace(Vec2 position) const {
  if (restingStep <= 0) return position;
  const auto [lowest, highest] = Limits();
  // Steps count down from the highest position. With limits -700 and 0 and a step of 400, -450
  // rests at -400, while -690 rounds to -800 and is clamped to -700.
  const Vec2 steps = glm::round((highest - position) / restingStep);
  return glm::mix(position, glm::clamp(highest - steps * restingStep, lowest, highest), Axes());
}

void ScrollView::Coast(float seconds) {
  if (AtRest()) return;
  Vec2 position = ContentPosition() + _velocity * seconds;
  const Vec2 overshoot = Overshoot(position);
  // The exponential makes the share fit the frame's length: about 0.18 at 1/60 s.
  const float pull = 1 - std::exp(-kSpring * seconds);
  const float leastSpeed = restingStep > 0 ? kGlidingSpeed : kRestingSpeed;
  for (int axis = 0; axis < 2; ++axis) {
    _velocity[axis] *= std::exp(-(overshoot[axis] == 0 ? kFriction : kBraking) * seconds);
    if (std::abs(_velocity[axis]) < leastSpeed) _velocity[axis] = 0;
    const bool settles = std::abs(overshoot[axis]) < kRestingDistance;
    position[axis] -= overshoot[axis] * (settles ? 1 : pull);
  }
  // Within its limits and slow, it glides to the nearest step; past them it has sprung back first.
  if (restingStep > 0) {
    const Vec2 place = RestingPlace(position);
    for (int axis = 0; axis < 2; ++axis) {
      // Each way waits until it has stopped and was within its limits this frame, so that the
      // glide does not fight the fling or the spring.
      if (_velocity[axis] != 0 || overshoot[axis] != 0) continue;
      const float gap = place[axis] - position[axis];
      position[axis] += std::abs(gap) < kRestingDistance ? gap : gap * pull;
    }
  }
  MoveContent(position);
}
