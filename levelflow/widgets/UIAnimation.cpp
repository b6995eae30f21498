/*
 * Plays a reward effect: icons spawn, spread around the widget, then jump one by one to a target.
 * The first icon to finish spreading starts a routine that launches the jumps, and arrivals are
 * counted until the completion event fires. With OneWay set, the spread is left out and the first
 * spawn starts the jumps. The run's state lives in the icon list, the arrival index and the
 * RunOnce flag, which are reset for each new run.
 */
#include "levelflow/widgets/UIAnimation.h"

#include <utility>

#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

void UIAnimation::SetSpawnNumber(int value) {
  SpawnNumber = value;
  if (ScoreUpdater) ScoreUpdater->UpdateText();
}

void UIAnimation::Fly(SceneObject& target, int count, const Referent& owner, std::function<void()> landed) {
  // Clearing first keeps an earlier caller's `landed` from running again when this run completes.
  // Target and count must be set before CreateImage, which uses them.
  CompletedTransfer.Clear();
  CompletedTransfer.Add(owner, std::move(landed));
  TargetPointToGo = target;
  SetSpawnNumber(count);
  CreateImage();
}

void UIAnimation::CreateImage() {
  if (!Object().ActiveInHierarchy()) return;
  index = 0;
  RunOnce = false;
  StartAnimation();
  DestroySpawnedImage();
  for (int i = 0; i < SpawnNumber; ++i) {
    SceneObject& icon = SpawnIcon();
    if (OneWay) {
      SpawnCompleted();
    } else {
      Burst(icon, i == 0);
    }
  }
}

void UIAnimation::DestroySpawnedImage() {
  // The icons last until the frame ends, and must not arrive in the next run meanwhile.
  StopRoutine(_jumps);
  for (const Ref<SceneObject>& icon : std::exchange(SpawnedImage, {})) {
    if (!icon) continue;
    tween::KillAll(*icon);
    Destroy(*icon);
  }
}

SceneObject& UIAnimation::SpawnIcon() {
  const Canvas* canvas = Object().FindInParents<Canvas>();
  // Without a canvas above the widget, the icon falls back to the spawn point as its parent.
  SceneObject& icon = image->Instantiate(ParentToSelf || !canvas ? SpawnPoint.Get() : &canvas->Object());
  if (ParentToSelf) {
    icon.SetLocalRotation(kNoRotation);
    icon.SetLocalScale(1);
  } else {
    icon.SetRotation(Object().Rotation());
    icon.SetLocalScale(_scale);
  }
  icon.SetPosition(SpawnPoint->Position());
  SpawnedImage.push_back(icon);
  return icon;
}

// With FirstMoveSpeed at 1, an icon grows from half to full size in 0.5 seconds. The first icon
// finishes its move at 0.9 seconds and the others at 1.
void UIAnimation::Burst(SceneObject& icon, bool first) {
  const Vec3 target = BurstTarget(icon);
  const Vec3 fullScale = icon.LocalScale();
  icon.SetLocalScale(fullScale / 2.f);
  tween::Scale(icon, fullScale, FirstMoveSpeed / 2).Eased(Ease::OutSine);
  // The first icon is a little early, and starts the jumps while the others still spread.
  const Tween move = first ? tween::Move(icon, target, FirstMoveSpeed * 0.9f).Eased(Ease::OutSine)
                           : tween::Move(icon, target, FirstMoveSpeed).Eased(StartAnim);
  move.OwnedBy(*this).OnComplete([this] { SpawnCompleted(); });
}

Vec3 UIAnimation::BurstTarget(const SceneObject& icon) const {
  const Vec3 from = Object().PointToLocal(icon.Position());
  const float angle = Random().Range(0.f, 2 * kPi);
  // A negative distance puts the icon on the opposite side: angle 0 with distance -40 lands 40
  // units to the left.
  const float distance = Random().Range(-Radius, Radius);
  return Object().PointToWorld(
      {from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance, 2 * from.z});
}

void UIAnimation::SpawnCompleted() {
  // Every icon reports here, but only the first report of a run may start the routine; otherwise
  // each icon would be sent off several times.
  if (!std::exchange(RunOnce, true)) _jumps = StartRoutine(JumpInTurn());
}

Routine UIAnimation::JumpInTurn() {
  // The size is read again on each pass, so icons added after the routine began also get their
  // jump.
  for (size_t i = 0; i < SpawnedImage.size(); ++i) {
    co_await Seconds{Random().Range(0.f, DelaySpawn)};
    tween::Jump(*SpawnedImage[i], TargetPointToGo->Position(), Jump1, MoveSpeed)
        .Eased(MoveTargetAnim)
        .OwnedBy(*this)
        .OnComplete([this] { Arrive(); });
  }
}

void UIAnimation::Arrive() {
  const int icons = CountOf(SpawnedImage);
  // Icons are hidden by arrival count, not by which jump ended. This fits because the jumps start
  // in list order and all last MoveSpeed.
  SpawnedImage.at(index)->SetActive(false);
  const int arrived = ++index;
  CompletedByOnBy();
  // With 5 icons this fires at the 4th arrival, with 2 at the 1st, and with a single icon at its
  // own.
  if (icons < 2 || arrived == icons - 1) CompletedTransfer();
}
