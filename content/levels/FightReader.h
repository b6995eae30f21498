#pragma once

class Json;
struct LevelDescription;

// Reads one entry of a level file's "fights", whose places are measured from its cover, and adds the fight
// and its props to the level.
void ReadFight(const Json& entry, LevelDescription& level);
