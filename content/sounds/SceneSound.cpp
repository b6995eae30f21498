/*
 * Sets up the audio objects of a scene: a pool for effects, one music manager each for menu and
 * fight, and looping sources on request. The pool takes its center from Sounds, the same one that
 * the effects there refer to, which is how the two meet. The menu tune is wired to the scene's
 * start, while the fight tune waits for StartFightMusic.
 */
#include "content/sounds/SceneSound.h"

#include "content/Catalog.h"
#include "content/sounds/Clips.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/events/StepRelays.h"

namespace {

KRVMusicManager& AddMusic(SceneObject& object, const Sounds& sounds, std::string_view clip,
                          float fadeInSeconds) {
  auto& manager = object.Add<KRVMusicManager>();
  manager.MusicGroup.push_back(
      {.Clip = ClipNamed(clip), .Output = sounds.musicGroup, .FadeIn = fadeInSeconds, .FadeOut = 1});
  return manager;
}

}  // namespace

// Each tune has a manager of its own, so the menu's fade out can overlap the fight's fade in.
void SceneSound::StartFightMusic() const {
  menuMusic->StopMusic(0);
  fightMusic->PlayMusic(0);
}

SceneSound BuildSceneSound(SceneObject& parent, const Catalog& catalog) {
  const Sounds& sounds = catalog.Get<Sounds>();
  SceneObject& root = parent.AddChild("Sound");
  root.AddChild("Effects").Add<KRV_AudioSFXManager>().AudioCenter = sounds.center;

  // The menu tune comes back in slowly, under the win fanfare.
  KRVMusicManager& menu = AddMusic(root.AddChild("MenuMusic"), sounds, "PorchTune", 3);
  menu.Object().Add<StartEvent>().StartEvents.Wire(menu, &KRVMusicManager::PlayMusic, 0);
  return {menu, AddMusic(root.AddChild("FightMusic"), sounds, "ChaseTune", 1)};
}

AudioSource& AddLoop(SceneObject& object, const Catalog& catalog, std::string_view clip, float volume) {
  auto& source = object.Add<AudioSource>();
  source.clip = ClipNamed(clip);
  source.output = catalog.Get<Sounds>().effectsGroup;
  source.volume = volume;
  source.loops = true;
  return source;
}
