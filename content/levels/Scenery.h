#pragma once

#include "platform/scene/Ref.h"

class SceneObject;
struct LevelDescription;
struct PropDescription;

struct Scenery {
  // What lies on the ground belongs under this: on a ride it slides towards +Z.
  Ref<SceneObject> land;
};

// Builds the place where a level is fought, with nobody in it: light, ground, props, their colliders and the
// navigation mesh.
Scenery BuildScenery(SceneObject& levelRoot, const LevelDescription& level);

// One prop, with its colliders and its moving parts. It trails its steam as if it ran at `speed`.
SceneObject& BuildProp(SceneObject& parent, const PropDescription& prop, bool lampsLit = false,
                       float speed = 0);
