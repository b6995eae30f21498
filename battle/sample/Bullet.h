// The first-person sample's projectile. It advances by ray casts, pushes what it strikes, and goes through
// things until its penetration is used up.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class AudioSource;
class ObjectTemplate;
struct RayHit;

// What a gun tells a new projectile.
struct BulletInfo {
  float damage = 0;
  Vec3 position{0};  // of the shooter
  float impactForce = 0;
  float maxPenetration = 0;
  float maxspread = 0;
  float spread = 0;
  float speed = 0;
  float lifeTime = 1.5f;
};

class Bullet : public Component {
 public:
  Vec3 directionFrom{0};
  int hitCount = 0;  // the penetration points used, out of `maxHits`
  float damage = 0;
  float maxHits = 0;
  float impactForce = 0;
  float maxInaccuracy = 0;
  float variableInaccuracy = 0;
  float speed = 0;
  float lifetime = 1.5f;
  std::string gunName;
  Vec3 velocity{0};
  Vec3 newPos{0};
  Vec3 oldPos{0};
  bool hasHit = false;
  Vec3 direction{0};  // the drift that its spread adds
  Ref<ObjectTemplate> concreteParticle;
  Ref<ObjectTemplate> genericParticle;
  // Nothing plays these.
  Ref<AudioSource> AudioReferences;
  AudioClipPtr concreteSound, genericSound;
  Vec2 mPicht{1, 1.5f};

  void SetUp(const BulletInfo& info);
  void OnHit(const RayHit& hit);

 private:
  void OnFrame() override;
};

// Destroys its object some time after its start.
class DestroyAfter : public Component {
 public:
  float destroyAfter = 15;  // seconds

 private:
  void OnStart() override;
};
