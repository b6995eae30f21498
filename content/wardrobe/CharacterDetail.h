// The character screen's detail view: the figure on its stage, the sheet of stats and the action buttons.
#pragma once

#include "content/ui/Theme.h"

class CharacterSettings;
class SceneFrame;
class SceneObject;

// The fail screen shows the view this much smaller, under its own banner. The view's smallest buttons reach
// this much beyond their edges, so that they still take a whole finger there.
inline constexpr float kDetailOnFailScale = 0.95f;
inline constexpr float kDetailSpareReach =
    (theme::kTouchTarget / kDetailOnFailScale - theme::kTouchTarget) / 2;

// The view starts hidden. Its places, its list and its hat menu are left to the caller.
CharacterSettings& AddCharacterDetail(const SceneFrame& frame, SceneObject& parent);
