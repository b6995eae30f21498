// Builds the spawners of reinforcements.
#pragma once

#include "platform/scene/Ref.h"

class SceneFrame;
class SceneObject;
class WaveSpawner;
struct WaveDescription;

struct WaveSetting {
  Ref<SceneObject> ground;  // where fallen riders are left; only a wave of riders needs it
  bool chasing = false;     // see RiderKit
  int firstOutfit = 0;
};

// A child of `parent` that feeds the frame's roster. Call it after the player has been built.
WaveSpawner& BuildWave(SceneObject& parent, const SceneFrame& frame, const WaveDescription& wave,
                       const WaveSetting& setting = {});
