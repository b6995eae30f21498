/*
 * Hands out reusable copies of templates instead of making a new object for each use. A pool that
 * wakes while another lives destroys itself, and the one that stays survives scene changes.
 * `PoolNow` makes the up-front copies after `PoolTime`, and `GetPooledObject` looks for a free one
 * by name before it makes another. A caller must activate what it gets before it asks again, or
 * the same copy is returned.
 */
#include "toolkit/pool/KRV_ObjectPooler.h"

#include <algorithm>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"

void KRV_ObjectPooler::OnWake() {
  if (instance) {
    SetEnabled(false);
    Destroy(Object());
    return;
  }
  instance = this;
  if (PoolerManagerCenter) PoolerManagerCenter->Pooler = this;
  Object().KeepAcrossScenes();
}

void KRV_ObjectPooler::OnStart() { Invoke("PoolNow", PoolTime, &KRV_ObjectPooler::PoolNow); }

void KRV_ObjectPooler::PoolNow() {
  for (const ObjectPoolItem& item : itemsToPool) {
    for (int i = 0; i < item.amountToPool; ++i) MakeCopy(item, &Object());
  }
}

SceneObject& KRV_ObjectPooler::MakeCopy(const ObjectPoolItem& item, SceneObject* usualParent) {
  SceneObject* parent =
      item.ParentObject && CreateUnderThisObject ? CreateUnderThisObject.Get() : usualParent;
  SceneObject& copy = item.objectToPool->InstantiateInactive(parent);
  // The copy must bear its template's exact name, since `GetPooledObject` finds copies by
  // comparing names.
  copy.name = item.objectToPool->name;
  pooledObjects.emplace_back(copy);
  return copy;
}

SceneObject* KRV_ObjectPooler::GetPooledObject(Ref<ObjectTemplate> DesiredPoolObject) {
  const std::string& key = DesiredPoolObject->name;
  for (auto entry = pooledObjects.begin(); entry != pooledObjects.end();) {
    SceneObject* copy = entry->Get();
    if (copy && !copy->ActiveInHierarchy() && copy->name == key) return copy;
    // References to copies destroyed elsewhere are dropped during the search; `erase` gives the
    // next entry, so the loop must not advance by itself.
    entry = copy ? entry + 1 : pooledObjects.erase(entry);
  }
  for (const ObjectPoolItem& item : itemsToPool) {
    if (item.PoolExpand && item.objectToPool->name == key) return &MakeCopy(item, nullptr);
  }
  return nullptr;
}

void KRV_ObjectPooler::AddItemToPooler(ObjectPoolItem Items) {
  const bool registered = std::ranges::any_of(itemsToPool, [&](const ObjectPoolItem& item) {
    return item.objectToPool->name == Items.objectToPool->name;
  });
  // An entry added after `PoolNow` has run gets no up-front copies, so it yields copies only with
  // `PoolExpand`.
  if (!registered) itemsToPool.push_back(std::move(Items));
}

void KRV_ObjectPooler::GetParentObjectChildOnMe() {
  for (SceneObject* copy : LivingCopies()) {
    copy->SetParent(&Object());
    copy->SetActive(false);
  }
}

void KRV_ObjectPooler::DestroyObject(Ref<SceneObject> gameobject) {
  // An object that did not come from this pool is left alone.
  if (gameobject && std::ranges::find(pooledObjects, gameobject) != pooledObjects.end()) {
    gameobject->SetActive(false);
  }
}

void KRV_ObjectPooler::DestroyAllPooledObjects() {
  for (SceneObject* copy : LivingCopies()) Destroy(*copy);
}

void KRV_ObjectPooler::DisableEnableAllPooledObjects(bool Value) {
  for (SceneObject* copy : LivingCopies()) copy->SetActive(Value);
}

// A list of its own, since the steps of a copy may ask the pool for more.
std::vector<SceneObject*> KRV_ObjectPooler::LivingCopies() const {
  std::vector<SceneObject*> copies;
  for (const Ref<SceneObject>& copy : pooledObjects) {
    if (copy) copies.push_back(copy.Get());
  }
  return copies;
}

void KRV_AddItemToPooler::OnWake() {
  // The pool's wake step must have set `instance` before this one runs.
  for (const ObjectPoolItem& item : Items) KRV_ObjectPooler::instance->AddItemToPooler(item);
}
