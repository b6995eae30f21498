// Builds mounted enemies.
#pragma once

#include <vector>

#include "content/enemies/Gunman.h"

struct RiderKit {
  int outfit = 0;
  bool rifle = false;
  // On a ride, where the land goes by: the horse keeps its heading and only jockeys for position.
  bool chasing = false;
};

inline constexpr float kChaseHeading = 180;  // degrees: on a ride everyone travels towards -Z

struct RiderRoute {
  Placement start;
  std::vector<Vec3> circuit;
  Vec3 escape{0};  // where the horse bolts to without him
  bool comesFromAfar = false;
};

// The horse, with him on it, becomes a child of `post`, which stays behind and holds their points.
EnemyController& BuildRider(SceneObject& post, const Catalog& catalog, const RiderKit& kit,
                            const RiderRoute& route);
