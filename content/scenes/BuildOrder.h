// The scenes of the game in their order: the start scene, the levels that cycle, and then the scenes that are
// loaded by name. As a section of the catalog, it registers them when it is made.
#pragma once

class Catalog;

inline constexpr int kStartScene = 0;
inline constexpr int kFirstLevelScene = 1;

struct BuildOrder {
  explicit BuildOrder(const Catalog& catalog);

  int lastLevelScene = 0;
};
