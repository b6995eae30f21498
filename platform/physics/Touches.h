// Remembers which colliders touch from one step to the next, and tells their listeners what changed.
#pragma once

#include <map>
#include <span>
#include <utility>

#include "platform/physics/Listeners.h"
#include "platform/scene/Ref.h"

class Touches {
 public:
  // Notes the pairs in which one is a trigger and one has a body.
  void FindOverlaps(std::span<Collider* const> colliders);
  // The contact's normal points towards `a`.
  void AddContact(Collider& a, Collider& b, ContactPoint contact);
  // Ends the step: exits first, then entries and stays, each in the order of the colliders' ids.
  void Announce();

 private:
  struct Touch {
    Ref<Collider> first, second;
    std::vector<ContactPoint> contacts;  // as `first` sees them; none for a trigger
  };
  enum class Stage { Enter, Stay, Exit };

  Touch& Note(Collider& a, Collider& b);
  static void Tell(const Touch& touch, Stage stage);

  std::map<std::pair<int, int>, Touch> _now, _before;
};
