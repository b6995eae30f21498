#pragma once

#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Ease.h"
#include "toolkit/values/KRVScoreUpdater.h"

class ObjectTemplate;

// Icons that burst from a spawn point and jump one after another onto a counter. A screen that grants a
// currency credits it in `CompletedTransfer`, which never comes for a count of 0 or an inactive widget.
class UIAnimation : public Component {
 public:
  // Starts a run, in place of any that is under way.
  void CreateImage();
  // The usual calling pattern: replaces the completion listeners by `landed` and starts a run.
  void Fly(SceneObject& target, int count, const Referent& owner, std::function<void()> landed);
  void DestroySpawnedImage();

  void SetSpawnNumber(int value);
  void SetSpawnPoint(Ref<SceneObject> transform) { SpawnPoint = transform; }
  void SetTargetPointToGo(Ref<SceneObject> transform) { TargetPointToGo = transform; }
  void SetImage(Ref<ObjectTemplate> icon) { image = icon; }

  Ref<SceneObject> SpawnPoint, TargetPointToGo;
  Ref<ObjectTemplate> image;
  int SpawnNumber = 0;
  float Radius = 100;        // of the burst
  float DelaySpawn = 0.1f;   // the longest pause before an icon's jump
  float FirstMoveSpeed = 1;  // seconds of the burst
  float MoveSpeed = 0.7f;    // seconds of a jump
  Ref<KRVScoreUpdater> ScoreUpdater;
  Curve StartAnim, MoveTargetAnim;
  bool ParentToSelf = false;  // the icons hang under the spawn point, not under the canvas
  bool OneWay = false;        // no burst
  float _scale = 1;
  float Jump1 = -400;  // the height of a jump's arc
  Event<> StartAnimation;
  Event<> CompletedByOnBy;    // at every arrival
  Event<> CompletedTransfer;  // once in a run: at the next-to-last arrival, or at the only one
  std::vector<Ref<SceneObject>> SpawnedImage;
  bool RunOnce = false;  // the jumps have begun
  int index = 0;         // arrivals so far

 private:
  void OnDisable() override { DestroySpawnedImage(); }

  SceneObject& SpawnIcon();
  void Burst(SceneObject& icon, bool first);
  Vec3 BurstTarget(const SceneObject& icon) const;
  void SpawnCompleted();
  Routine JumpInTurn();
  void Arrive();

  RoutineId _jumps{};
};
