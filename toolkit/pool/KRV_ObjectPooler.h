// The process-wide pool of short-lived objects, keyed by the name of their template. A copy is free while it
// is not active in the hierarchy, so it returns to the pool by being deactivated.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

class KRV_ObjectPooler;
class ObjectTemplate;

struct ObjectPoolItem {
  Ref<ObjectTemplate> objectToPool;
  int amountToPool = 0;       // made up front
  bool PoolExpand = false;    // more may be made when none is free
  bool ParentObject = false;  // its copies go under the pool's CreateUnderThisObject
  std::string Aciklama;       // the designer's description
};

// How components of any scene reach the live pool.
class KRV_PoolerManagerCenter : public Asset {
 public:
  Ref<KRV_ObjectPooler> Pooler;
};

class KRV_ObjectPooler : public Component {
 public:
  // A free copy, still inactive and wherever it was left, or null when there is none and none may be made.
  SceneObject* GetPooledObject(Ref<ObjectTemplate> DesiredPoolObject);
  // Ignored when a template of that name is registered already.
  void AddItemToPooler(ObjectPoolItem Items);
  // Recalls every copy, so that it outlives the scene.
  void GetParentObjectChildOnMe();
  // Returns one copy to the pool.
  void DestroyObject(Ref<SceneObject> gameobject);
  void DestroyAllPooledObjects();
  void DisableEnableAllPooledObjects(bool Value);

  static inline Ref<KRV_ObjectPooler> instance;
  Ref<KRV_PoolerManagerCenter> PoolerManagerCenter;
  float PoolTime = 0;  // seconds from the start step to the up-front copies
  Ref<SceneObject> CreateUnderThisObject;
  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<Ref<SceneObject>> pooledObjects;

 private:
  void OnWake() override;
  void OnStart() override;
  void PoolNow();
  SceneObject& MakeCopy(const ObjectPoolItem& item, SceneObject* usualParent);
  std::vector<SceneObject*> LivingCopies() const;
};

// Registers a scene's templates with the pool.
class KRV_AddItemToPooler : public Component {
 public:
  std::vector<ObjectPoolItem> Items;

 private:
  void OnWake() override;
};
