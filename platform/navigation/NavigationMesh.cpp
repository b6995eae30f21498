/*
 * Bakes walkable ground from the scene's colliders when it is first asked for, and keeps the
 * result. Enabling registers the mesh with the navigation service, and NearestPoint answers from
 * whichever mesh is registered there.
 */
#include "platform/navigation/NavigationMesh.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

bool IsScenery(const Collider& collider) {
  // Triggers, colliders with a body and those belonging to an agent do not shape the ground.
  return !collider.isTrigger && !collider.Body() && !collider.Object().FindInParents<PathAgent>();
}

}  // namespace

std::optional<Vec3> NavigationMesh::NearestPoint(Vec3 point, float radius) {
  const WalkableGround* ground = Service<Navigation>().Ground();
  return ground ? ground->NearestPoint(point, radius) : std::nullopt;
}

const WalkableGround& NavigationMesh::Ground() {
  // Colliders that change after this do not alter the ground until Bake runs again.
  if (!_ground) Bake();
  return *_ground;
}

void NavigationMesh::Bake() {
  std::vector<Solid> solids;
  for (const Collider* collider : Service<PhysicsWorld>().Colliders()) {
    const bool counts = layers.Has(collider->Object().layer) && Intersect(bounds, collider->WorldBounds());
    if (counts && IsScenery(*collider)) solids.push_back(collider->WorldSolid());
  }
  _ground = std::make_unique<WalkableGround>(std::move(solids), bounds, walker);
}

void NavigationMesh::OnEnable() { Service<Navigation>().mesh = *this; }

void NavigationMesh::OnDisable() {
  auto& mesh = Service<Navigation>().mesh;
  // Another mesh may have registered since, and it must stay.
  if (mesh.Get() == this) mesh = nullptr;
}
