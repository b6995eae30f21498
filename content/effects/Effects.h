// The game's visual effects. Each function builds one into an object, so it also serves as a template's
// builder:
//
//   CreateTemplate("DustImpact", effects::DustImpact);
//
// An effect plays whenever its object is activated, and grows with the object's scale.
#pragma once

class SceneObject;

namespace effects {

// These play once and then deactivate their object, which returns a pooled copy to its pool.

// Along +Z. It stays on the gun while the object is the gun's child. Sized for a gun seen from close by.
void MuzzleFlash(SceneObject& object);
// The same, large enough to give away an enemy across the street.
void DistantMuzzleFlash(SceneObject& object);
// Impacts throw their debris around +Y.
void DustImpact(SceneObject& object);
void WoodImpact(SceneObject& object);
void Ricochet(SceneObject& object);
void GlassBurst(SceneObject& object);
void HitPuff(SceneObject& object);
void HeadShotBurst(SceneObject& object);
// About 4 m in radius.
void Explosion(SceneObject& object);
// Around a figure whose feet are at the object.
void Heal(SceneObject& object);
// Something about 2 m across appears or is mended.
void Poof(SceneObject& object);
void Confetti(SceneObject& object);
// A mark on a surface whose normal is +Y. It fades after some seconds.
void BulletHole(SceneObject& object);

// These go on for as long as their object is active.

void Smoke(SceneObject& object);
void Campfire(SceneObject& object);
void Sparkle(SceneObject& object);
void BurningFuse(SceneObject& object);
// At the feet of a horse that runs along +Z. The dust drifts back, so it also suits one that runs on the
// spot.
void HoofDust(SceneObject& object);

// A glowing bullet with a TrailRenderer, both on the object itself, which somebody else moves.
void Tracer(SceneObject& object);
// Thicker and redder, so that the player sees it coming.
void EnemyTracer(SceneObject& object);

}  // namespace effects
