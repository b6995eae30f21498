// The pieces that the character screen and the stat-upgrade window share.
#pragma once

#include <utility>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class SceneObject;
class UiParticles;
class UiText;

// A value, an arrow and the value after the next upgrade, 400 units wide. Returns the two texts.
std::pair<Ref<UiText>, Ref<UiText>> AddStatLine(SceneObject& parent, Vec2 position);

// A hidden burst that plays whenever it is shown.
UiParticles& AddSparkles(SceneObject& parent, Vec2 position, int count);
