// The strip of levels up to the next boss, which travels from the home screen to the win or fail screen.
#pragma once

#include "platform/math/Math.h"

class SceneFrame;
class SceneObject;

// Where the strip rests on every screen.
inline constexpr float kStripY = 850;

// A place for the strip on one screen. The rules hang it `localHeight` above that place.
SceneObject& AddStripPlace(SceneObject& screen, float localHeight = 0);

void AddProgressStrip(const SceneFrame& frame, SceneObject& homeScreen);
