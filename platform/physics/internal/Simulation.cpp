/*
 * Keeps Bullet's world in line with the scene and steps it. `Gather` first rebuilds what has
 * changed: bodies, then the links that refer to them, then the obstacles within reach. `Advance`
 * runs the substeps, hands over the contacts and brings the results back to the objects; `Show`
 * can then be called for each frame. Sleeping bodies are not stepped by themselves, so whatever
 * changes their surroundings has to wake them.
 */
#include "platform/physics/internal/Simulation.h"

#include "platform/math/Numbers.h"
#include "platform/physics/BodyJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/Dynamics.h"
#include "platform/physics/internal/Link.h"
#include "platform/physics/internal/MovingBody.h"
#include "platform/physics/internal/Obstacle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

// A step is split until nothing travels further than this in one part, so a thrown stick meets a thin wall.
constexpr float kLongestStride = 0.08f;
// Beyond 8 × 0.08 = 0.64 m per step, the parts grow longer than the stride instead of more
// numerous.
constexpr int kMostSubsteps = 8;

bool IsObstacle(const Collider& collider) {
  const RigidBody* body = collider.Body();
  return !collider.isTrigger && (!body || body->IsKinematic());
}

}  // namespace

Simulation::Simulation() : _dynamics(std::make_unique<Dynamics>()) {}

// Defined here because the header only declares the member types, and deleting them needs their
// full definitions.
Simulation::~Simulation() = default;

void Simulation::Gather(std::span<Collider* const> colliders, std::span<RigidBody* const> freeBodies,
                        std::span<BodyJoint* const> joints) {
  // The last frame may have left the objects between two steps. They go to the end of the last one
  // before their colliders are read.
  Show(1);
  GatherBodies(colliders, freeBodies);
  GatherLinks(joints);
  // Orders come after the links and before the obstacles, whose choice depends on `Reach` and so
  // on the new speeds.
  for (const auto& body : _bodies) body->TakeOrders();
  GatherObstacles(colliders);
}

void Simulation::Advance(Touches& touches) {
  const int substeps = SubstepsNeeded();
  for (int i = 0; i < substeps; ++i) {
    const float seconds = Time::kFixedStep / substeps;
    for (const auto& link : _links) link->Prepare(seconds);
    _dynamics->Advance(seconds);
    _dynamics->NoteContacts();
  }
  // With every body asleep there is no substep, but the contacts are still noted before they are
  // handed over.
  if (substeps == 0) _dynamics->NoteContacts();
  _dynamics->HandOverContacts(touches);
  for (const auto& body : _bodies) body->Report();
  Show(1);
}

std::vector<Simulation::BrokenJoint> Simulation::BrokenJoints() const {
  std::vector<BrokenJoint> broken;
  for (const auto& link : _links) {
    if (link->IsBroken()) broken.push_back({link->Joint(), link->Pull()});
  }
  return broken;
}

void Simulation::Show(float fraction) {
  for (const auto& body : _bodies) {
    // An owner may have been destroyed or disabled since the last `Gather`, and its body must then
    // be left alone.
    if (body->IsCurrent()) body->RideAlong();
  }
  for (const auto& body : _bodies) {
    if (body->IsCurrent()) body->Show(fraction);
  }
}

void Simulation::GatherBodies(std::span<Collider* const> colliders, std::span<RigidBody* const> freeBodies) {
  std::map<const RigidBody*, std::vector<Collider*>> parts;  // looked up, never walked
  for (Collider* collider : colliders) {
    if (!collider->isTrigger && !IsObstacle(*collider)) parts[collider->Body()].push_back(collider);
  }
  // `Retire` erases the element at `i`; going backwards, the indices still to come stay valid.
  for (size_t i = _bodies.size(); i-- > 0;) {
    const MovingBody& body = *_bodies[i];
    if (!body.IsCurrent() || !body.IsMadeOf(parts[body.Owner()])) Retire(body);
  }
  // Only current bodies are left, so equal numbers mean that none is missing.
  if (_bodies.size() == freeBodies.size()) return;
  for (RigidBody* body : freeBodies) {
    if (!Find(body)) _bodies.push_back(std::make_unique<MovingBody>(*_dynamics, *body, parts[body]));
  }
  // A child is shown after its parent, whose movement would otherwise carry it off its pose. The
  // stable sort keeps the order among equal depths.
  std::ranges::stable_sort(_bodies, {}, &MovingBody::Depth);
}

void Simulation::GatherLinks(std::span<BodyJoint* const> joints) {
  std::erase_if(_links, [](const auto& link) { return !link->IsCurrent(); });
  for (BodyJoint* joint : joints) {
    if (joint->IsLoose()) continue;
    const RigidBody* own = joint->Object().Find<RigidBody>();
    const RigidBody* other = joint->Connected();
    // A joint needs a body on its own object and at least one free end. A kinematic body joined to
    // the world, for example, gets no link.
    if (!own || (own->IsKinematic() && (!other || other->IsKinematic()))) continue;
    if (std::ranges::any_of(_links, [&](const auto& link) { return link->Joint() == joint; })) continue;
    // `Find` gives null for a kinematic or absent body, which is how `Link` expects a held end.
    _links.push_back(std::make_unique<Link>(*_dynamics, *joint, Find(own), Find(other)));
  }
}

void Simulation::GatherObstacles(std::span<Collider* const> colliders) {
  std::vector<Bounds> reaches;
  Bounds anyReach;
  for (const auto& body : _bodies) anyReach.Include(reaches.emplace_back(body->Reach()));
  const auto isInReach = [&](const Bounds& bounds) {
    // The box around all reaches dismisses most distant colliders with one test. Without bodies
    // there are no reaches, and no obstacle is kept.
    return Intersect(bounds, anyReach) &&
           std::ranges::any_of(reaches, [&](const Bounds& reach) { return Intersect(bounds, reach); });
  };

  // Obstacles still wanted are moved back from `left`; the rest leave Bullet's world when it goes
  // out of scope.
  std::map<int, std::unique_ptr<Obstacle>> left = std::exchange(_obstacles, {});
  for (Collider* collider : colliders) {
    if (!isInReach(collider->WorldBounds()) || !IsObstacle(*collider)) continue;
    auto known = left.extract(collider->Id());
    // An obstacle that no longer fits its collider is replaced by a new one under the same id.
    if (known && known.mapped()->Fits()) {
      if (known.mapped()->Follow()) WakeNear(collider->WorldBounds());
      _obstacles.insert(std::move(known));
    } else {
      _obstacles.emplace(collider->Id(), std::make_unique<Obstacle>(*_dynamics, *collider));
      WakeNear(collider->WorldBounds());
    }
  }
  // Bodies that rested on a vanished obstacle must fall. Its last bounds are used because the
  // collider itself may be gone.
  for (const auto& [id, gone] : left) WakeNear(gone->LastBounds());
}

MovingBody* Simulation::Find(const RigidBody* body) const {
  const auto found = std::ranges::find(_bodies, body, &MovingBody::Owner);
  return found != _bodies.end() ? found->get() : nullptr;
}

void Simulation::Retire(const MovingBody& body) {
  // The order matters: the reach is read while the body exists, and its links go before it because
  // their destructors still wake their ends.
  WakeNear(body.Reach());
  std::erase_if(_links, [&](const auto& link) { return link->Holds(body); });
  std::erase_if(_bodies, [gone = &body](const auto& each) { return each.get() == gone; });
}

void Simulation::WakeNear(const Bounds& bounds) {
  for (const auto& body : _bodies) {
    // The margin in `Reach` lets this also find bodies that merely rest close by.
    if (!body->IsAwake() && Intersect(body->Reach(), bounds)) body->Wake();
  }
}

int Simulation::SubstepsNeeded() const {
  int substeps = 0;
  for (const auto& body : _bodies) {
    if (!body->IsAwake()) continue;
    // Joints hold better in short steps.
    const int fewest = body->IsJointed() ? 2 : 1;
    // At 10 m/s and a step of 0.02 s a body travels 0.2 m, and 0.2 / 0.08 = 2.5 is rounded up to 3
    // substeps. The most demanding body decides for all; with none awake the result is 0.
    substeps = std::max({substeps, fewest, CeilToInt(body->Speed() * Time::kFixedStep / kLongestStride)});
  }
  return std::min(substeps, kMostSubsteps);
}
