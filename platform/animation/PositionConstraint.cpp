/*
 * Averages the positions of the sources that exist and have a positive weight, then adds the
 * offset; weights 1 and 3 put the object three quarters of the way to the second source.
 */
#include "platform/animation/PositionConstraint.h"

#include "platform/animation/AnimationService.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void PositionConstraint::OnWake() { Service<AnimationService>().Enrol(*this); }

void PositionConstraint::Apply() {
  Vec3 sum{0};
  float totalWeight = 0;
  for (const Source& source : sources) {
    if (!source.object || source.weight <= 0) continue;
    sum += source.object->Position() * source.weight;
    totalWeight += source.weight;
  }
  if (totalWeight > 0) Object().SetPosition(sum / totalWeight + offset);
}
