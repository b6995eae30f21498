/*
 * Creates the mixer, its two groups and one audio event per effect when the catalog section is
 * built. Two local helpers do the work: flat makes an event that plays through the effects group,
 * and placed turns such an event into a positional one. Clips are looked up by name, which need
 * not match the field, as with throwDynamite and "FuseThrow".
 */
#include "content/sounds/Sounds.h"

#include <initializer_list>

#include "content/sounds/Clips.h"

namespace {

// Pitch ranges: a sound heard again and again must vary, and a tune must not.
const Vec2 kVaried{0.94f, 1.08f};
// Both ends are 1, so a tune keeps its written pitch; kVaried strays about a semitone either way.
const Vec2 kInTune{1, 1};

constexpr float kFullVolumeMetres = 12;

// Both groups expose the same volume name and differ in their own level: -2 against -9 sets the
// music 7 dB, a factor of about 2.2 in amplitude, below the effects.
AudioMixerGroup& MakeGroup(const char* name, Ref<AudioMixer> mixer, float decibels) {
  auto& group = CreateAsset<AudioMixerGroup>(name);
  group.mixer = mixer;
  group.exposedVolume = "GlobalVolume";
  group.decibels = decibels;
  return group;
}

}  // namespace

// Members are initialised in the order in which the header declares them. The groups take `mixer`,
// so it must be declared before them.
Sounds::Sounds(const Catalog&)
    : mixer(CreateAsset<AudioMixer>("Mixer")),
      effectsGroup(MakeGroup("Effects", mixer, -2)),
      musicGroup(MakeGroup("Music", mixer, -9)),
      center(CreateAsset<KRV_AudioManagerCenter>("AudioCenter")) {
  // The list must not be empty, as its first clip also names the asset. `volume` is the top of a
  // narrow range: 0.9 gives 0.828 to 0.9.
  const auto flat = [this](std::initializer_list<const char*> clips, float volume, Vec2 pitch) -> Effect {
    auto& effect = CreateAsset<SimpleAudioEvent>(*clips.begin());
    effect.AudioManagerCenter = center;
    effect.MixerGroup = effectsGroup;
    for (const char* clip : clips) effect.clips.push_back(ClipNamed(clip));
    effect.volume = {volume * 0.92f, volume};
    effect.pitch = pitch;
    // Attached, it would be cut short by the window it closes, and upset that window's child order.
    effect.AttachObject = false;
    return effect;
  };
  const auto placed = [&](std::initializer_list<const char*> clips, float volume) {
    // An Effect refers to the asset, so the settings below reach the event that flat has just
    // made.
    const Effect effect = flat(clips, volume, kVaried);
    effect->_3DAudios = true;
    effect->_MinDistance = kFullVolumeMetres;
    return effect;
  };

  pistol = flat({"Pistol"}, 0.9f, kVaried);
  rifle = flat({"Rifle"}, 1, kVaried);
  shotgun = flat({"Shotgun"}, 1, kVaried);
  reload = flat({"Reload"}, 0.6f, kInTune);
  playerHurt = flat({"PlayerHurt"}, 0.9f, kVaried);
  throwDynamite = flat({"FuseThrow"}, 0.6f, kVaried);
  heal = flat({"Heal"}, 0.55f, kInTune);
  deadEyeMark = flat({"DeadEyeMark"}, 0.7f, kInTune);
  slowMotion = flat({"SlowMotion"}, 0.8f, kInTune);
  lastBullet = flat({"BulletFlight"}, 0.8f, kInTune);

  hit = flat({"BodyHit"}, 0.6f, kVaried);
  headShot = flat({"HeadShot"}, 0.6f, kInTune);
  kill = flat({"Kill"}, 0.65f, kInTune);
  ricochet = placed({"RicochetHigh", "RicochetLow"}, 0.4f);
  glass = flat({"Glass"}, 0.75f, kVaried);
  blast = flat({"Blast"}, 1, kVaried);

  enemyShot = placed({"DistantShot"}, 0.65f);
  groan = placed({"GroanHigh", "GroanLow"}, 0.6f);
  neigh = placed({"Neigh"}, 0.6f);

  battleStart = flat({"BattleCall"}, 0.7f, kInTune);
  bossEntrance = flat({"BossEntrance"}, 0.85f, kInTune);
  bossDefeated = flat({"BossFall"}, 0.75f, kInTune);
  duelStart = flat({"DuelBell"}, 0.8f, kInTune);
  win = flat({"Win"}, 0.7f, kInTune);
  fail = flat({"Fail"}, 0.7f, kInTune);

  button = flat({"Button"}, 0.5f, kVaried);
  window = flat({"Window"}, 0.3f, kVaried);
  equip = flat({"GunCock"}, 0.6f, kVaried);
  refusal = flat({"Refusal"}, 0.5f, kInTune);
  wheelTick = flat({"WheelTick"}, 0.3f, kVaried);

  coin = flat({"Coin"}, 0.3f, kVaried);
  coins = flat({"Coins"}, 0.45f, kVaried);
  star = flat({"Star"}, 0.45f, kInTune);
  key = flat({"Key"}, 0.55f, kInTune);
  purchase = flat({"Purchase"}, 0.6f, kInTune);
  upgrade = flat({"Upgrade"}, 0.55f, kInTune);
  levelUp = flat({"LevelUp"}, 0.6f, kInTune);
  unlock = flat({"Unlock"}, 0.6f, kInTune);
  hammer = flat({"Hammer"}, 0.65f, kVaried);
  chest = flat({"Chest"}, 0.65f, kInTune);
}
