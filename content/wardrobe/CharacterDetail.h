// The character screen's detail view: the figure on its stage, the sheet of stats and the action buttons.
#pragma once

class CharacterSettings;
class SceneFrame;
class SceneObject;

// The view starts hidden. Its places, its list and its hat menu are left to the caller.
CharacterSettings& AddCharacterDetail(const SceneFrame& frame, SceneObject& parent);
