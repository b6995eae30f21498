// The turntable on which the gun shop and the free-gun offer show a weapon, and the widgets that display it.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/BoxStyle.h"

class SceneFrame;
class SceneObject;
class WeaponPreview;

// Behind a figure that may turn pure red, which is hard to read on leather.
inline const BoxStyle kFigurePlate{.color = Color::Hex(0x140A05), .radius = BoxStyle::kRound};

// Hidden, and so at rest, until a screen shows its object.
WeaponPreview& AddGunStudio(const SceneFrame& frame);

// Each of these adds one child.

// The live picture of the turntable.
void AddGunPicture(SceneObject& parent, Vec2 position, float scale = 1);
// Over the picture: a finger dragged across it turns the gun on the turntable.
void AddGunTurner(SceneObject& parent, const WeaponPreview& preview, Vec2 position, float scale = 1);
// The rows for damage, range and stability, for a dark ground.
void AddGunStats(SceneObject& parent, WeaponPreview& preview, Vec2 position, float width);
