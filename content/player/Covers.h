// Builds a cover point: its trigger, the seat, and its four cameras.
#pragma once

class PlayerController;
class SceneObject;
struct CoverDescription;

// Returns the object to walk to, which lies at the top of the hierarchy.
SceneObject& AddCover(PlayerController& player, const CoverDescription& description, float eyeHeight);
