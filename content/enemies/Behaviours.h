// The enemies' behaviour graphs, as a section of the catalog. Each field is a state to start in.
#pragma once

#include "toolkit/ai/State.h"

class Catalog;

struct Behaviours {
  explicit Behaviours(const Catalog&);

  Ref<State> remain;  // means "stay"

  // These wait for the controller's alarm.
  Ref<State> ducker;   // pops up from behind his cover to shoot, and reloads out of sight
  Ref<State> patrol;   // stops to shoot at each of his hide points
  Ref<State> lookout;  // stands his ground
  Ref<State> boss;     // empties his gun, then runs for his next hide point
  Ref<State> rider;
  Ref<State> horse;  // gallops round its hide points

  Ref<State> reinforcement;  // runs to his cover point, and is a ducker there
  Ref<State> bossRetreat;    // sprints to his next hide point, and fights on from there
  Ref<State> horseBolt;      // makes for its cover point and is gone
};
