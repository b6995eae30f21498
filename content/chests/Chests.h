// The key that can be shot in a level, and the room of nine chests that three keys open.
#pragma once

class SceneFrame;
struct LevelDescription;

void AddKeyAndChestRoom(const SceneFrame& frame, const LevelDescription& level);
