// What a scene needs to be heard.
#pragma once

#include <string_view>

#include "platform/scene/Ref.h"
#include "toolkit/audio/KRVMusicManager.h"

class AudioSource;
class Catalog;
class SceneObject;

struct SceneSound {
  // Fades the menu tune out and the fight's in.
  void StartFightMusic() const;

  Ref<KRVMusicManager> menuMusic;  // plays from the scene's start
  Ref<KRVMusicManager> fightMusic;
};

// The pool of effect sources and the two music managers. Build it early, since a sound played before the
// pool has woken is skipped.
SceneSound BuildSceneSound(SceneObject& parent, const Catalog& catalog);

// A source that loops the named clip once it is played: "Gallop", "Train", "Footstep" or "ClockTick".
AudioSource& AddLoop(SceneObject& object, const Catalog& catalog, std::string_view clip, float volume);
