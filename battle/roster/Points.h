#pragma once

#include "platform/scene/SceneObject.h"

// Gives one of an enemy's cover or hide points the position and rotation of another point.
inline void MovePoint(SceneObject& point, const SceneObject& place) {
  point.SetPosition(place.Position());
  point.SetRotation(place.Rotation());
}
