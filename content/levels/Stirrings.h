#pragma once

#include "content/models/Prop.h"

class SceneObject;
struct Placement;

// The little that moves in the scenery: by itself, or, for a car's buffer, when a shot strikes its head. Only
// a buffer's head has a collider.

// `wind` is the way and the speed, in the prop's own space, at which its steam drifts off.
void AddFixture(SceneObject& prop, const Prop::Fixture& fixture, Vec3 wind);

// Now and then it bowls across the view of somebody who stands at `watcher`.
void AddTumbleweed(SceneObject& parent, const Placement& watcher);
