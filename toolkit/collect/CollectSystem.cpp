/*
 * Shows a level's earnings as icons that scatter around a start point and then fly to a target,
 * while the total counts up. MoveStartActivate prepares the run and sets _moveStart, after which
 * OnFrame moves the icons until that flag is cleared. The counting is a routine with its own clock
 * and does not wait for the icons. _firstPoint and _TargetArrive are read by the same index as
 * _Images.
 */
#include "toolkit/collect/CollectSystem.h"

#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiText.h"
#include "toolkit/collect/CanvasPoint.h"

namespace {

// Distances at which a leg counts as done. MoveIcon closes in on its aim by fractions, so waiting
// for the exact point would not do.
constexpr float kScatterReach = 0.1f;
constexpr float kTargetReach = 0.2f;
constexpr float kSecondsBeforeCounting = 1;

}  // namespace

void CollectSystem::OnStart() {
  cam = Camera::Main();
  // CreateImageAndSet makes this many icons, so it has to be the maximum here; each run may lower
  // it afterwards.
  PoolImageSize = MaxPoolSize;
  CreateImageAndSet();
  // Needs the icons to exist, since it adds one point and one flag for each.
  CalculateRandomPoint();
}

void CollectSystem::OnFrame() {
  if (_moveStart) MoveStartNow();
}

void CollectSystem::MoveStartActivate() {
  CalculateRandomPoint();
  ResetImage();
  EarnNumber = LevelScore->Value;
  // One icon for each unit earned, as far as the pool goes: with a maximum of 10, earnings of 4
  // show 4 icons and 250 show 10.
  PoolImageSize = std::min(MaxPoolSize, EarnNumber);
  _moveStart = true;
  // The amount goes along as a copy, so a later run that changes EarnNumber leaves this count
  // alone.
  StartRoutine(CountUp(EarnNumber));
}

void CollectSystem::UpdateScore(int Value) {
  for (const Ref<UiText>& text : {ScoreText, ScoreText2}) {
    if (text) text->SetText(ToText(Value));
  }
}

void CollectSystem::CreateImageAndSet() {
  for (int i = 0; i < PoolImageSize; ++i) _Images.emplace_back(ImagePrefab->InstantiateInactive(&Object()));
  ResetImage();
}

void CollectSystem::CalculateRandomPoint() {
  StartPointResult = PointOver(*StartPoint);
  for (size_t i = 0; i < _Images.size(); ++i) {
    _firstPoint.push_back(StartPointResult + Random().InsideUnitCircle() * Radius);
    _TargetArrive.push_back(false);
  }
}

void CollectSystem::ResetImage() {
  for (const Ref<SceneObject>& icon : _Images) icon->SetPosition({PointOver(*StartPoint), 0});
}

void CollectSystem::Clearlist() {
  _firstPoint.clear();
  _TargetArrive.clear();
}

void CollectSystem::MoveStartNow() {
  for (int index = 0; index < PoolImageSize; ++index) {
    const bool arrived = MoveIcon(index);
    _Images.at(index)->SetActive(!arrived);
    if (!arrived || index != PoolImageSize - 1) continue;
    _moveStart = false;
    Clearlist();
  }
}

bool CollectSystem::MoveIcon(int index) {
  SceneObject& icon = *_Images.at(index);
  const Vec2 target = PointOver(*TargetPoint);
  // Chosen before the flag can change, so in the frame that reaches the scatter point the icon
  // still moves towards it, and heads for the target from the next.
  const Vec2 aim = _TargetArrive.at(index) ? target : _firstPoint.at(index);
  if (!_TargetArrive[index] && glm::distance(Vec2{icon.Position()}, aim) < kScatterReach) {
    _TargetArrive[index] = true;
    StartpointCache = aim;
  }
  // Covers a share of the remaining way, so the icon slows down: at speed 5 and 0.02 seconds a
  // frame, 100 units left become 90, then 81.
  icon.SetPosition(Lerp(icon.Position(), Vec3{aim, 0}, MoveSpeed * Time::Delta()));
  return _TargetArrive[index] && glm::distance(Vec2{icon.Position()}, target) < kTargetReach;
}

Vec2 CollectSystem::PointOver(const SceneObject& object) const {
  return CanvasPointOver(*cam, object.Position());
}

Routine CollectSystem::CountUp(int earned) {
  co_await Seconds{kSecondsBeforeCounting};
  // It adds only its own share in each frame, so that an overlapping effect or a purchase is not overwritten.
  int added = 0;
  for (float clock = 0;; clock += Time::Delta()) {
    elapsedTime = clock;
    // The whole share due by now, of which only the difference is added: with 20 earned, 5 are due
    // at 0.25 seconds and 10 at 0.5, so 5 more go in. From 1 second on it is the full amount, so
    // no rounding is left over.
    const int due = clock < 1 ? ToInt(static_cast<float>(earned) * clock) : earned;
    TotalScore->IncreaseValue(due - std::exchange(added, due));
    UpdateScore(TotalScore->Value);
    if (clock >= 1) break;
    co_await NextFrame{};
  }
}
