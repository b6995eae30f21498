// The characters tab's page: the list of characters, and the detail view with its hat menu, which the win and
// fail screens borrow.
#pragma once

class SceneFrame;
class SceneObject;

// Comes after AddWardrobe, AddLevelLoop, AddGunsPage and AddNoStarOffer.
void AddCharactersPage(const SceneFrame& frame, SceneObject& page);
