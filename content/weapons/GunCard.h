#pragma once

#include "platform/math/Math.h"

class SceneObject;

inline constexpr Vec2 kGunCardSize{336, 420};

// The template of a weapon's card in the gun shop.
void BuildGunCard(SceneObject& card);
