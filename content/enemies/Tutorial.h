#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class StagedFight;
class SceneFrame;
struct LevelDescription;

// Makes the first fight a row of bottles, in its three variants: with a hand that shows the gesture, and for
// the rifle of the later rounds, standing still or hopping.
void AddTutorial(const SceneFrame& frame, const LevelDescription& level,
                 const std::vector<Ref<StagedFight>>& fights);
