/*
 * Checks how pooled copies are handed out, returned, recalled and replaced, and how the two
 * spawners use or bypass the pool. A copy counts as free while it is inactive: the caller takes it
 * by activating it, and its KRV_DestroySelf timer gives it back by deactivating it. Pools and
 * pooled spawners find each other through the shared hub asset.
 */
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/pool/KRV_DestroySelf.h"
#include "toolkit/pool/KRV_ObjectPooler.h"
#include "toolkit/pool/Spawners.h"

namespace {

using testing::ElementsAre;

class PoolTest : public RuntimeTest {
 protected:
  // The hub and the item list are set in the callback given to Make, and two frames pass before
  // the pool is returned, so callers can index its copies at once.
  KRV_ObjectPooler& MakePool(int amount, bool grows) {
    auto& pool = Make<KRV_ObjectPooler>([&](KRV_ObjectPooler& made) {
      made.PoolerManagerCenter = hub;
      made.itemsToPool = {{spark, amount, grows}};
    });
    RunFrames(2);
    return pool;
  }

  // Point i sits at x = i + 1 under the spawner, so a spawned object's x tells which point it came
  // from.
  template <class Kind>
  Kind& MakeSpawner(int points) {
    Kind& spawner = Make<Kind>();
    spawner.SpawnThisObject = spark;
    for (int i = 0; i < points; ++i)
      spawner.SpawnPoint.push_back(spawner.Object().AddChild("Point", {i + 1, 0, 0}));
    return spawner;
  }

  Ref<KRV_PoolerManagerCenter> hub = CreateAsset<KRV_PoolerManagerCenter>("Hub");
  Ref<ObjectTemplate> spark =
      CreateTemplate("Spark", [](SceneObject& object) { object.Add<KRV_DestroySelf>(1); });
};

TEST_F(PoolTest, ACopyIsTakenByBeingActivatedAndReturnsOnItsTimer) {
  KRV_ObjectPooler& pool = MakePool(1, false);
  pool.AddItemToPooler({spark, 5, true});  // registered already, so it still may not grow
  // Asking does not reserve a copy: until it is activated, the next request gets the same one.
  SceneObject* copy = pool.GetPooledObject(spark);
  ASSERT_EQ(pool.GetPooledObject(spark), copy);
  Record(copy->Get<KRV_DestroySelf>().BeforeDestroyed, "before");
  Record(copy->Get<KRV_DestroySelf>().Destroyed, "after");
  // The second round shows that activating starts the one-second timer afresh. At 0.9 s the only
  // copy is still out and the pool answers null; at 1.1 s it is free again.
  for (int use = 0; use < 2; ++use) {
    copy->SetActive(true);
    RunSeconds(0.9f);
    EXPECT_EQ(pool.GetPooledObject(spark), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(pool.GetPooledObject(spark), copy);
  }
  EXPECT_THAT(journal, ElementsAre("before", "after", "before", "after"));
}

TEST_F(PoolTest, ADestroyedCopyDoesNotHideTheOneAfterIt) {
  KRV_ObjectPooler& pool = MakePool(2, false);
  SceneObject* second = pool.pooledObjects[1].Get();
  Destroy(*pool.pooledObjects[0]);
  RunFrames();
  // The search drops the entry of the destroyed copy on its way to the living one, which leaves a
  // single entry.
  EXPECT_EQ(pool.GetPooledObject(spark), second);
  EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(PoolTest, TheFirstPoolAndItsRecalledCopiesOutliveTheScene) {
  const Ref first = MakePool(0, true);
  // The pool begins with no copies, so this request has to make one.
  const Ref grown = first->GetPooledObject(spark);
  grown->SetActive(true);
  Ref<KRV_ObjectPooler> second;
  Service<Scenes>().Register("Scenes/Next.scene", [&] {
    second = CreateObject("Pool").Add<KRV_ObjectPooler>();
    second->PoolerManagerCenter = hub;
  });
  // Recalling has to come before the load, so that the active copy sits under the surviving pool
  // and not in the scene that goes away.
  first->GetParentObjectChildOnMe();
  Service<Scenes>().Load(0);
  RunFrames(3);
  // The pool of the new scene gives way to the one the hub already holds, and the recalled copy
  // can be handed out again.
  EXPECT_FALSE(second);
  EXPECT_EQ(hub->Pooler, first);
  EXPECT_EQ(KRV_ObjectPooler::instance->GetPooledObject(spark), &*grown);
}

TEST_F(PoolTest, ThePooledSpawnerSkipsThePointsThatThePoolHasNothingFor) {
  MakePool(2, false);
  auto& spawner = MakeSpawner<KRV_Instantiate_Pooler>(3);
  spawner.PoolerCenter = hub;
  spawner.SpawnIt();
  // Two copies serve the points at x = 1 and x = 2. The third point adds no entry, not even a null
  // one.
  ASSERT_EQ(spawner.SpawnedObject.size(), 2u);
  EXPECT_EQ(spawner.SpawnedObject[1]->Position(), Vec3(2, 0, 0));

  // Frees both copies, without which SpawnInPoint would find the pool empty. With rotation on, its
  // second argument becomes the copy's up direction.
  spawner.RemoveThem();
  spawner.rotation = true;
  spawner.SpawnInPoint({0, 0, 7}, kRight);
  EXPECT_TRUE(spawner.TempObj->ActiveInHierarchy());
  EXPECT_THAT(spawner.TempObj->Up(), IsNear(kRight));
}

TEST_F(PoolTest, ThePlainSpawnerMakesAndDestroysObjectsWhileItIsActive) {
  auto& spawner = MakeSpawner<KRV_Instantiate>(2);
  spawner.ParentSpawnPoint = true;
  spawner.SpawnIt();
  // TempObj is the object spawned last, hence its parent is the second point.
  const Ref<SceneObject> made = spawner.TempObj;
  EXPECT_EQ(made->Parent(), spawner.SpawnPoint[1].Get());
  spawner.RemoveThem();
  RunFrames();
  EXPECT_FALSE(made);
  spawner.Object().SetActive(false);
  spawner.SpawnIt();
  EXPECT_TRUE(spawner.SpawnedObject.empty());
}

TEST_F(PoolTest, ACancelledTimerStaysCancelledUntilItIsStartedAgain) {
  const Ref object = spark->Instantiate();
  auto& timer = object->Get<KRV_DestroySelf>();
  // The timer's end now destroys the object instead of merely deactivating it.
  timer.DestroyTotaly = true;
  timer.CancelDestroy();
  // Activation normally starts the timer. After a cancel it does not, so the object outlives its
  // one-second delay.
  object->SetActive(false);
  object->SetActive(true);
  RunSeconds(2);
  ASSERT_TRUE(object);
  timer.DestroyStart();
  RunSeconds(1.1f);
  EXPECT_FALSE(object);
}

}  // namespace
