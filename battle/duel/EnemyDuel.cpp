/*
 * Gives the opponent a random hat and body at the start, and swaps his belt weapon for the one in
 * hand on request.
 */
#include "battle/duel/EnemyDuel.h"

#include "platform/math/Numbers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kLastVariant = 6;
constexpr int kVariantWithoutBase = 2;

}  // namespace

void EnemyDuel::OnStart() {
  PickRandom(RandomHats)->SetActive(true);
  const int variant = Random().Range(1, CountOf(Bodies));
  // With only the base in the list, variant 1 is already out of range and the bodies stay as they
  // are.
  if (variant > kLastVariant || variant >= CountOf(Bodies)) return;
  Bodies[0]->Object().SetActive(variant != kVariantWithoutBase);
  Bodies[variant]->Object().SetActive(true);
}

void EnemyDuel::TakeWeapon() {
  handWeapon->SetActive(true);
  bellWeapon->SetActive(false);
}
