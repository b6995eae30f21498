/*
 * Walks an object along a list of corners, one stride for each call of Advance. A new destination
 * or a push from outside only marks a path as due; Advance then plans it, walks, turns the object
 * and decides whether the next step is a review. Planning, walking and distances all start from
 * _leftAt, so it must match the object's position whenever the agent has moved it.
 */
#include "platform/navigation/PathAgent.h"

#include <limits>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/WalkableGround.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

constexpr float kReviewInterval = 0.5f;
constexpr float kSamePlace = 0.01f;   // metres
constexpr float kCrawlShare = 0.15f;  // of its speed, which it keeps to the last so that it does arrive

float LevelDistance(Vec3 a, Vec3 b) { return glm::length(Flattened(b - a)); }

}  // namespace

void PathAgent::SetDestination(Vec3 destination) {
  _target = nullptr;
  AimAt(destination);
}

void PathAgent::Follow(SceneObject& target) {
  _target = target;
  AimAt(target.Position());
}

void PathAgent::Teleport(Vec3 position) {
  Object().SetPosition(position);
  _speed = 0;
  _velocity = Vec3{0};
  DropPath();
}

// The corners are stored end first, so the last leg runs to _leftAt. On a line with corners 10 and
// 4 and the agent at 1 this gives 6 + 3 = 9, and 0 once every corner is passed.
float PathAgent::RemainingDistance() const {
  if (!_hasPath) return std::numeric_limits<float>::infinity();
  float distance = 0;
  for (size_t i = 0; i < _corners.size(); ++i) {
    distance += LevelDistance(_corners[i], i + 1 < _corners.size() ? _corners[i + 1] : _leftAt);
  }
  return distance;
}

Vec3 PathAgent::DesiredVelocity() const {
  if (_corners.empty() || !ActiveAndEnabled()) return Vec3{0};
  return Normalized(Flattened(_corners.back() - _leftAt)) * DesiredSpeed();
}

// DropPath also renews _leftAt, as the object may have moved while the agent was off.
void PathAgent::OnEnable() {
  Service<Navigation>().agents.push_back(this);
  DropPath();
}

void PathAgent::OnDisable() {
  std::erase(Service<Navigation>().agents, this);
  _pending = false;
  _speed = 0;
  _velocity = Vec3{0};
}

void PathAgent::Advance(const WalkableGround* ground, float seconds) {
  if (_target) AimAt(_target->Position());
  const bool movedByOthers = glm::distance(Object().Position(), _leftAt) > kSamePlace;
  if (movedByOthers) DropPath();
  // A review keeps a path that still fits. It matters after a failed search, which is tried again
  // at each review instead of in every step.
  if (_pending && _destination && (_outdated || !_hasPath)) Plan(ground);

  Walk(ground, seconds);
  if (turnsObject) Face(seconds);

  _sinceReview += seconds;
  _pending = _sinceReview >= kReviewInterval;
  if (_pending) _sinceReview = 0;
}

void PathAgent::AimAt(Vec3 destination) {
  // Compared with the stored destination, so slow drift adds up: a target creeping 4 mm a step is
  // taken up at the third, at 12 mm.
  if (_destination && glm::distance(*_destination, destination) <= kSamePlace) return;
  _destination = destination;
  _outdated = true;
  _pending = ActiveAndEnabled();
}

void PathAgent::DropPath() {
  _corners.clear();
  _hasPath = false;
  _pending = ActiveAndEnabled();
  _leftAt = Object().Position();
}

void PathAgent::Plan(const WalkableGround* ground) {
  // One who is there already stays, even on a perch too small to be walkable.
  const bool isThere = glm::distance(_leftAt, *_destination) <= arriveDistance;
  _corners = ground && !isThere ? ground->FindPath(_leftAt, *_destination) : std::vector{*_destination};
  // Turned round so that Walk can drop each passed corner cheaply from the back.
  std::ranges::reverse(_corners);
  _hasPath = !_corners.empty();
  _outdated = false;
}

float PathAgent::DesiredSpeed() const {
  if (stopped || _corners.empty()) return 0;
  // The root makes for even braking.
  const float share = slowDownDistance > 0 ? std::sqrt(RemainingDistance() / slowDownDistance) : 1;
  // With the defaults, 0.15 m before the end the share is the root of 0.25, so 1.75 m/s.
  return maxSpeed * std::clamp(share, kCrawlShare, 1.f);
}

void PathAgent::Walk(const WalkableGround* ground, float seconds) {
  const float desired = DesiredSpeed();
  // The cap makes a lower desired speed count at once. When stopped, that would halt it dead, so
  // the cap is then maxSpeed and it brakes by its acceleration.
  _speed = std::min(MoveTowards(_speed, desired, acceleration * seconds), stopped ? maxSpeed : desired);
  _velocity = Vec3{0};
  if (_speed <= 0 || _corners.empty()) return;

  Vec3 position = _leftAt;
  // One stride may pass several corners: 0.5 m with the next corner 0.2 m away leaves 0.3 m for
  // the leg after it.
  for (float stride = _speed * seconds; stride > 0 && !_corners.empty();) {
    const Vec3 corner = _corners.back();
    const float distance = LevelDistance(position, corner);
    const Vec3 next = stride < distance ? Lerp(position, corner, stride / distance) : corner;
    // Over real ground its height comes from underfoot, as the straight line may cut through a rise.
    position = {next.x, ground ? position.y : next.y, next.z};
    if (stride >= distance) _corners.pop_back();
    stride -= distance;
  }
  if (ground) position = ground->Footing(position);

  _velocity = (position - _leftAt) / seconds;
  Object().SetPosition(position);
  _leftAt = position;
}

void PathAgent::Face(float seconds) {
  const Vec3 heading = Flattened(_velocity);
  // The last inches say nothing about where it is going.
  if (heading == Vec3{0} || ReachedEndOfPath()) return;
  Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), turnSpeed * seconds));
}
