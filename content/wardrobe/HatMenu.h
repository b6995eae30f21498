// The hat menu, which opens over the lower half of the character screen and leaves the figure in sight.
#pragma once

class CharacterSettings;
class SceneFrame;

void AddHatMenu(const SceneFrame& frame, CharacterSettings& view);
