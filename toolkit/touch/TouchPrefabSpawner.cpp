/*
 * Creates the listed objects one by one, the next at each touch, and keeps track of the latest so
 * that it can be deselected. `IndexNumber` is the place in the list and moves on only after a
 * spawn.
 */
#include "toolkit/touch/TouchPrefabSpawner.h"

#include "platform/input/Finger.h"
#include "platform/input/FingerSelectable.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"

void TouchPrefabSpawner::CreateObject(const Finger& finger) {
  if (!Activate) return;
  if (IndexNumber < CountOf(Objects)) SpawnNext(finger.position);
  // With three objects and the index at 0, the third touch spawns the last one and raises the
  // event; further touches raise it again without spawning.
  if (IndexNumber >= CountOf(Objects)) ObjectFinished();
}

void TouchPrefabSpawner::SpawnNext(Vec2 screenPoint) {
  SceneObject& copy = Objects.at(IndexNumber)->Instantiate();
  _CreatedThisObject = copy;
  _CreatedObjects.emplace_back(copy);
  const Vec3 offset = worldRelativeTo ? worldRelativeTo->PointToWorld(worldOffset) : worldOffset;
  copy.SetPosition(ScreenDepth.Convert(screenPoint) + offset);
  // Sets the same position again at the end of the frame, which undoes any move made in between.
  StartRoutine(DelayPosition(copy.Position(), copy));
  SpawnObject();
  if (auto* selectable = copy.FindInChildren<FingerSelectable>()) selectable->selfSelected = true;
  ++IndexNumber;
}

void TouchPrefabSpawner::DeselectLastObject(const Finger& /*finger*/) {
  auto* selectable = _CreatedThisObject ? _CreatedThisObject->FindInChildren<FingerSelectable>() : nullptr;
  if (!selectable) return;
  selectable->Deselect();
  selectable->selfSelected = false;
}

void TouchPrefabSpawner::ResetSettings() {
  // Only the references are forgotten; the copies stay in the scene.
  _CreatedObjects.clear();
  _CreatedThisObject = nullptr;
  IndexNumber = 0;
}

Routine TouchPrefabSpawner::DelayPosition(Vec3 Pos, Ref<SceneObject> Obje) {
  co_await EndOfFrame{};
  Obje->SetPosition(Pos);
}
