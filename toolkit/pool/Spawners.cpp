/*
 * Places copies of templates at spawn points and remembers them for a later removal. The shared
 * operations run through `PlaceCopy` and `Take`, while the derived classes decide where a copy
 * comes from, how it is launched and how it is removed. A pooled copy stays inactive until it has
 * been placed, so its enabling steps already find it at its spawn point.
 */
#include "toolkit/pool/Spawners.h"

#include <utility>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace KRV_Tools::Tools {

void Spawner::SpawnIt() {
  if (!Object().ActiveInHierarchy()) return;
  for (const Ref<SceneObject>& point : SpawnPoint) {
    // The launch must come before the next point, because the pool counts a copy as free until it
    // is active. With two free copies, three points and no expansion, the first two points are
    // filled and the third stays empty.
    if (SceneObject* copy = PlaceCopy(SpawnThisObject, *point)) Launch(*copy);
  }
}

void Spawner::SpawnRandomObject() {
  if (!Object().ActiveInHierarchy()) return;
  for (const Ref<SceneObject>& point : SpawnPoint) {
    if (SceneObject* copy = PlaceCopy(PickRandom(SpawnRandomFromThisList), *point)) Launch(*copy);
  }
}

void Spawner::SpawnItInRandomPoint() {
  if (!Object().ActiveInHierarchy()) return;
  // Activated directly rather than through `Launch`, so an object from `KRV_Instantiate` becomes
  // active here even if its template is inactive.
  if (SceneObject* copy = PlaceCopy(SpawnThisObject, *PickRandom(SpawnPoint))) copy->SetActive(true);
}

void Spawner::RemoveThem() {
  if (!Object().ActiveInHierarchy()) return;
  // The list is emptied before the first removal, so a copy spawned by a listener meanwhile is
  // recorded in the new list and does not disturb this loop.
  for (const Ref<SceneObject>& copy : std::exchange(SpawnedObject, {})) {
    if (copy) Remove(*copy);
  }
}

SceneObject* Spawner::Take(Ref<ObjectTemplate> source) {
  TempObj = Obtain(source);
  if (TempObj) SpawnedObject.push_back(TempObj);
  return TempObj.Get();
}

SceneObject* Spawner::PlaceCopy(Ref<ObjectTemplate> source, SceneObject& point) {
  SceneObject* copy = Take(source);
  if (!copy) return nullptr;
  copy->SetPosition(point.Position());
  if (rotation) copy->SetRotation(point.Rotation());
  if (ParentSpawnPoint) copy->SetParent(&point);
  return copy;
}

void KRV_Instantiate_Pooler::SpawnInPoint(Vec3 Point, Vec3 Normal) {
  if (!Object().ActiveInHierarchy()) return;
  SceneObject* copy = Take(SpawnThisObject);
  if (!copy) return;
  copy->SetPosition(Point);
  if (rotation) copy->SetRotation(FromToRotation(kUp, Normal));
  Launch(*copy);
}

SceneObject* KRV_Instantiate_Pooler::Obtain(Ref<ObjectTemplate> source) {
  return PoolerCenter->Pooler->GetPooledObject(source);
}

void KRV_Instantiate_Pooler::Launch(SceneObject& copy) { copy.SetActive(true); }

void KRV_Instantiate_Pooler::Remove(SceneObject& copy) { copy.SetActive(false); }

SceneObject* KRV_Instantiate::Obtain(Ref<ObjectTemplate> source) { return &source->Instantiate(); }

void KRV_Instantiate::Remove(SceneObject& copy) { Destroy(copy); }

}  // namespace KRV_Tools::Tools
