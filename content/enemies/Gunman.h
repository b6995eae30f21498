// Builds armed enemies.
#pragma once

#include <vector>

#include "content/figures/Figure.h"
#include "content/levels/LevelDescription.h"

class Catalog;
class EnemyController;
class KRV_Health;
namespace KRV_Tools::AI {
class State;
class StateController;
}  // namespace KRV_Tools::AI

struct GunmanKit {
  Look look = Look::RedBandit;
  bool rifle = false;
  bool mounted = false;
  float size = 1;
};

Look BanditLook(int outfit);

// Makes `object` an enemy who starts in `behaviour`: body, gun, hit colliders, health and all their wiring.
EnemyController& BuildGunman(SceneObject& object, const Catalog& catalog, const GunmanKit& kit,
                             KRV_Tools::AI::State& behaviour);

// An enemy with a path agent and a cover point at `place`. He becomes a child of `post`, which stays behind
// and holds his points.
EnemyController& BuildFootman(SceneObject& post, const Catalog& catalog, const GunmanKit& kit,
                              KRV_Tools::AI::State& behaviour, const Placement& place);

// An empty object that marks a place.
SceneObject& AddPoint(SceneObject& parent, const Placement& place);
// Gives the controller the route as its hide points, with the second one next.
void AddRoute(SceneObject& post, KRV_Tools::AI::StateController& brain, const std::vector<Vec3>& route);

// He, and his horse, join the fight, and he is marked on the screen.
void RaiseAlarm(EnemyController& enemy);
inline const Vec3 kKnockBack{0, 2.6f, -1.5f};
// Both add a velocity, in his own axes, to his falling ragdoll.
void ThrowRagdoll(EnemyController& enemy, Vec3 velocity);
void ThrowWhenKilled(EnemyController& enemy, Vec3 velocity);

// Draws a health bar under `parent`, and has the health keep it.
void AddHealthFillings(SceneObject& parent, KRV_Health& health, Vec2 size);
