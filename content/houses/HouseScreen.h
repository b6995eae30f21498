// The screen of a house scene: its name and repair bar, a marker over each broken object, the hammer
// purchases, the battle button with its cooldown, and the prize.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class HouseController;
class SceneFrame;
class SceneObject;
struct HomeLayout;
struct HouseDescription;

// Fills the controller's fields; the scene wires the battles.
HouseController& AddHouseScreen(const SceneFrame& frame, const HomeLayout& home,
                                const HouseDescription& house);

// Over each object, a sign to tap with a hammer, and the object in both its looks.
void AddHouseParts(const SceneFrame& frame, const HouseDescription& house);

// Shows the battle's time left over the fight.
void AddBattleClock(SceneObject& inGame, HouseController& house);
