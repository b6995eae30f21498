/*
 * Answers ray and sphere queries by walking the world's list of enabled colliders from end to end.
 * Both ray casts share one visitor template, which filters by layer and trigger flag, then by a
 * bounding sphere, and then asks the solid for its exact entry point; they differ in what they
 * keep of the hits. A line cast is a ray cast that stops at the second point.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

// A cheap test against the sphere around the bounds, which spares nearly every collider the exact one.
bool PassesNear(const Ray& ray, const Bounds& bounds) {
  const Vec3 toCentre = bounds.Centre() - ray.origin;
  // The clamp at 0 measures a collider behind the ray from the ray's origin, so one that lies
  // round the origin still passes.
  const Vec3 aside = toCentre - ray.direction * std::max(0.f, glm::dot(toCentre, ray.direction));
  const Vec3 diagonal = bounds.max - bounds.min;
  // Compares squares to spare the roots: the sphere's radius is half the diagonal, hence the 4. A
  // cube of side 2 has a squared diagonal of 12, so it passes up to 1.73 from the ray.
  return 4 * glm::dot(aside, aside) <= glm::dot(diagonal, diagonal);
}

template <class Visit>
void ForEachHit(Ray ray, float maxDistance, LayerMask layers, Triggers triggers, Visit visit) {
  // With a unit direction the distances come out in world units, whatever length the caller's
  // direction had.
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vec3{0}) return;
  for (Collider* collider : Service<PhysicsWorld>().Colliders()) {
    if (!layers.Has(collider->Object().layer) || (collider->isTrigger && triggers == Triggers::Skip))
      continue;
    const Solid& solid = collider->WorldSolid();
    if (!PassesNear(ray, solid.bounds)) continue;
    if (const auto entry = solid.Entry(ray, maxDistance)) {
      visit(RayHit{collider, collider->Object(), ray.At(entry->distance), entry->normal, entry->distance});
    }
  }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
  std::optional<RayHit> nearest;
  ForEachHit(ray, maxDistance, layers, triggers, [&](const RayHit& hit) {
    // Of two hits at the same distance the one visited first stays, which is the collider with the
    // lower id.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::optional<RayHit> Physics::LineCast(Vec3 from, Vec3 to, LayerMask layers) {
  return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
  std::vector<RayHit> hits;
  ForEachHit(ray, maxDistance, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
  // Stable, so hits at equal distances keep the order of the colliders' ids.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  const Solid sphere = Solid::Sphere(centre, radius);
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Service<PhysicsWorld>().Colliders()) {
    if (layers.Has(collider->Object().layer) && collider->WorldSolid().Overlaps(sphere))
      found.emplace_back(collider);
  }
  return found;
}
