/*
 * Records the pairs that touch during a step and compares them with those of the step before.
 * Contacts from the simulation and overlaps found here land in the same map, keyed by the two ids;
 * `Announce` derives enter, stay and exit from the two maps and then makes the current one the
 * previous. Both sides of a pair are told, on the collider's object and on its body's.
 */
#include "platform/physics/Touches.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"

namespace {

// Both are indexed by the stage.
constexpr std::array kTriggerSteps{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                   &TriggerListener::OnTriggerExit};
constexpr std::array kCollisionSteps{&CollisionListener::OnCollisionEnter,
                                     &CollisionListener::OnCollisionStay,
                                     &CollisionListener::OnCollisionExit};

template <class Listener, class News>
void TellListeners(const Collider& collider, void (Listener::*step)(News&), News& news) {
  const auto tell = [&](Listener& listener) {
    const auto& component = dynamic_cast<const Component&>(listener);
    if (component.ActiveAndEnabled()) Guarded(component, [&] { (listener.*step)(news); });
  };
  // The body is looked up before any listener runs, since a listener may change what the collider
  // belongs to.
  const RigidBody* body = collider.Body();
  collider.Object().ForEach<Listener>(tell);
  // If the body sits on the collider's own object, its listeners have just been told.
  if (body && &body->Object() != &collider.Object()) body->Object().ForEach<Listener>(tell);
}

}  // namespace

void Touches::FindOverlaps(std::span<Collider* const> colliders) {
  if (std::ranges::none_of(colliders, &Collider::isTrigger)) return;

  struct Placed {
    Collider* collider;
    const RigidBody* body;
    const Solid* solid;
  };
  std::vector<Placed> all;
  all.reserve(colliders.size());
  for (Collider* collider : colliders) all.push_back({collider, collider->Body(), &collider->WorldSolid()});

  for (const Placed& trigger : all) {
    if (!trigger.collider->isTrigger) continue;
    for (const Placed& other : all) {
      // Equal bodies cover three cases at once: a trigger against itself, two parts of one body,
      // and two colliders without any body.
      if (trigger.body == other.body || !Intersect(trigger.solid->bounds, other.solid->bounds)) continue;
      if (trigger.collider->Ignores(*other.collider) || !trigger.solid->Overlaps(*other.solid)) continue;
      // Two triggers meet twice in this loop, once from either side, and both meetings land in the
      // same entry.
      Note(*trigger.collider, *other.collider);
    }
  }
}

void Touches::AddContact(Collider& a, Collider& b, ContactPoint contact) {
  Touch& touch = Note(a, b);
  // The pair may have been stored the other way round, and the normal has to point towards
  // whichever is first.
  if (touch.first.Get() != &a) contact.normal = -contact.normal;
  touch.contacts.push_back(contact);
}

void Touches::Announce() {
  // Pairs from the last step that did not come up again have parted.
  for (const auto& [ids, touch] : _before) {
    if (!_now.contains(ids)) Tell(touch, Stage::Exit);
  }
  for (const auto& [ids, touch] : _now) Tell(touch, _before.contains(ids) ? Stage::Stay : Stage::Enter);
  _before = std::exchange(_now, {});
}

Touches::Touch& Touches::Note(Collider& a, Collider& b) {
  // The lower id goes first, so a pair has one key whichever way it is reported.
  if (b.Id() < a.Id()) return Note(b, a);
  // An existing entry is kept along with the contacts it has gathered.
  return _now.try_emplace({a.Id(), b.Id()}, Touch{a, b}).first->second;
}

void Touches::Tell(const Touch& touch, Stage stage) {
  // Either collider may have been destroyed since it was noted, even by a listener earlier in this
  // round; then neither side is told.
  if (!touch.first || !touch.second) return;
  Collider& first = *touch.first;
  Collider& second = *touch.second;
  const auto step = static_cast<size_t>(stage);
  // `AddContact` leaves at least one contact, so a touch with none came from a trigger.
  if (touch.contacts.empty()) {
    TellListeners(first, kTriggerSteps[step], second);
    TellListeners(second, kTriggerSteps[step], first);
    return;
  }
  // At an exit the stored contacts date from the step before and no longer hold, so none are
  // passed on.
  const Collision forFirst{second, stage == Stage::Exit ? std::vector<ContactPoint>{} : touch.contacts};
  Collision forSecond{first, forFirst.contacts};
  for (ContactPoint& contact : forSecond.contacts) contact.normal = -contact.normal;
  TellListeners(first, kCollisionSteps[step], forFirst);
  TellListeners(second, kCollisionSteps[step], std::as_const(forSecond));
}
