#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class StagedFight;
class SceneFrame;
struct LevelDescription;

// Adds a boss level's boss to the fights that have places for him to hide in: his entrance, his health bar
// and his retreats. The roster must have a group for each fight; he joins those that he is in.
void AddBoss(const SceneFrame& frame, const LevelDescription& level,
             const std::vector<Ref<StagedFight>>& fights);
