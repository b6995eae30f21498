// Questions about the scene's enabled colliders, answered for where they are at this very moment.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

class Collider;
class SceneObject;

struct RayHit {
  Ref<Collider> collider;
  Ref<SceneObject> object;  // the collider's
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class Triggers { Skip, Include };

// A cast does not find a collider that it starts inside. Its direction need not have unit length.
class Physics {
 public:
  static constexpr float kGravity = -9.81f;  // along Y
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  // Casts pass through this layer unless their mask asks for it.
  static constexpr int kIgnoreRaysLayer = 2;
  static constexpr LayerMask kRayLayers = LayerMask::AllBut({kIgnoreRaysLayer});

  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                       LayerMask layers = kRayLayers, Triggers triggers = Triggers::Skip);
  static std::optional<RayHit> LineCast(Vec3 from, Vec3 to, LayerMask layers = kRayLayers);
  // The nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                        LayerMask layers = kRayLayers, Triggers triggers = Triggers::Skip);
  // Triggers too. In the order in which they woke, so the colliders of one figure come in a row.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius,
                                                  LayerMask layers = LayerMask::All());
};
