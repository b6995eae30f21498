// Components that put copies of a template at their spawn points: one with pooled copies, one with objects of
// its own. Each operation does nothing while the spawner's object is inactive.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class KRV_PoolerManagerCenter;
class ObjectTemplate;

namespace KRV_Tools::Tools {

class Spawner : public Component {
 public:
  // One copy of SpawnThisObject at every spawn point.
  void SpawnIt();
  // One copy at every spawn point, each of a template drawn from SpawnRandomFromThisList.
  void SpawnRandomObject();
  void SpawnItInRandomPoint();
  void RemoveThem();

  Ref<ObjectTemplate> SpawnThisObject;
  std::vector<Ref<ObjectTemplate>> SpawnRandomFromThisList;
  std::vector<Ref<SceneObject>> SpawnPoint;
  bool rotation = false;  // a copy takes its spawn point's rotation
  bool ParentSpawnPoint = false;
  std::vector<Ref<SceneObject>> SpawnedObject;  // since the last RemoveThem
  Ref<SceneObject> TempObj;                     // the copy handled last

 protected:
  // Takes a copy and records it; null when there is none.
  SceneObject* Take(Ref<ObjectTemplate> source);

 private:
  virtual SceneObject* Obtain(Ref<ObjectTemplate> source) = 0;
  // What follows the placing of a copy at one of all the spawn points.
  virtual void Launch(SceneObject& copy) = 0;
  virtual void Remove(SceneObject& copy) = 0;

  SceneObject* PlaceCopy(Ref<ObjectTemplate> source, SceneObject& point);
};

class KRV_Instantiate_Pooler : public Spawner {
 public:
  // With `rotation`, the copy's up axis is turned onto the normal.
  void SpawnInPoint(Vec3 Point, Vec3 Normal);

  Ref<KRV_PoolerManagerCenter> PoolerCenter;

 private:
  SceneObject* Obtain(Ref<ObjectTemplate> source) override;
  void Launch(SceneObject& copy) override;
  void Remove(SceneObject& copy) override;
};

class KRV_Instantiate : public Spawner {
 private:
  SceneObject* Obtain(Ref<ObjectTemplate> source) override;
  void Launch(SceneObject&) override {}  // a new object keeps its template's active state
  void Remove(SceneObject& copy) override;
};

}  // namespace KRV_Tools::Tools

using KRV_Tools::Tools::KRV_Instantiate;
using KRV_Tools::Tools::KRV_Instantiate_Pooler;
