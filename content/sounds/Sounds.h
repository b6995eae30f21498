// The game's sound effects and its mixer, as a catalog section: `catalog.Get<Sounds>().button`.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "toolkit/audio/KRV_AudioSFXManager.h"
#include "toolkit/audio/SimpleAudioEvent.h"

class Catalog;

struct Sounds {
  using Effect = Ref<SimpleAudioEvent>;

  explicit Sounds(const Catalog&);

  Ref<AudioMixer> mixer;  // exposes "GlobalVolume"
  Ref<AudioMixerGroup> effectsGroup;
  Ref<AudioMixerGroup> musicGroup;
  Ref<KRV_AudioManagerCenter> center;

  // The player's side of a fight.
  Effect pistol, rifle, shotgun, reload, playerHurt, throwDynamite, heal, deadEyeMark, slowMotion, lastBullet;
  // What his shots do.
  Effect hit, headShot, kill, ricochet, glass, blast;
  // The enemies, heard from where they stand.
  Effect enemyShot, groan, neigh;
  // The course of a level.
  Effect battleStart, bossEntrance, bossDefeated, duelStart, win, fail;
  // The interface.
  Effect button, window, equip, refusal, wheelTick;
  // Rewards and spending. `coin` is one arrival, `coins` a handful.
  Effect coin, coins, star, key, purchase, upgrade, levelUp, unlock, hammer, chest;
};

// For wiring: `event.Wire(owner, &PlaySound, sounds.glass, Ref{object})`.
inline void PlaySound(Sounds::Effect effect, Ref<SceneObject> where) { effect->Play(where); }
