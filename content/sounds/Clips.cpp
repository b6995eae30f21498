/*
 * Pairs each clip's name with a recipe, a length and an ending. Building the list runs no recipe:
 * each clip carries a function that synthesises its samples when called. AllClips makes the list
 * on first use and hands out the same one from then on, and ClipNamed searches it.
 */
#include "content/sounds/Clips.h"

#include <stdexcept>
#include <string>

#include "content/sounds/Recipes.h"

namespace {

using namespace synth;

// Short of full scale, which resampling can overshoot.
constexpr float kPeak = 0.85f;

// A looping clip's length must be a whole number of its recipe's beats, or the rhythm stumbles at
// the seam: Gallop has two strides of 0.45 s and so takes 0.9.
enum class Ending { Fades, Loops };

AudioClipPtr Clip(std::string name, Wave (*recipe)(), float seconds, Ending ending = Ending::Fades) {
  // Captures by value, because it outlives this call. The name is not used inside, so it can still
  // be moved into the clip below.
  const auto makeSamples = [=] {
    Wave wave = ending == Ending::Loops ? recipe().Looped(seconds) : recipe().Trimmed(seconds);
    // Normalizing comes after the cut, so the peak is that of the part that is kept. The outer
    // move takes the samples out of the wave instead of copying them.
    return std::move(std::move(wave).Normalized(kPeak).Samples());
  };
  return std::make_shared<AudioClip>(AudioClip{std::move(name), seconds, Wave::kSampleRate, makeSamples});
}

}  // namespace

const std::vector<AudioClipPtr>& AllClips() {
  // A recipe may run longer than its clip: HeadShot's last chime rings until 0.77 s and is trimmed
  // at 0.7.
  static const std::vector<AudioClipPtr> clips = {
      Clip("Pistol", PistolShot, 0.9f),
      Clip("Rifle", RifleShot, 1.3f),
      Clip("Shotgun", ShotgunShot, 1.3f),
      Clip("DistantShot", DistantShot, 0.8f),
      Clip("Reload", Reload, 1),
      Clip("GunCock", GunCock, 0.3f),
      Clip("RicochetHigh", RicochetHigh, 0.5f),
      Clip("RicochetLow", RicochetLow, 0.5f),
      Clip("BodyHit", BodyHit, 0.2f),
      Clip("HeadShot", HeadShot, 0.7f),
      Clip("GroanHigh", GroanHigh, 0.4f),
      Clip("GroanLow", GroanLow, 0.5f),
      Clip("PlayerHurt", PlayerHurt, 0.8f),
      Clip("Kill", KillConfirm, 0.5f),
      Clip("Glass", GlassBreak, 0.6f),
      Clip("Blast", Blast, 2),
      Clip("FuseThrow", FuseThrow, 1),
      Clip("Footstep", Footstep, 0.45f, Ending::Loops),
      Clip("Gallop", Gallop, 0.9f, Ending::Loops),
      Clip("Neigh", Neigh, 1),
      Clip("Train", TrainWheels, 1, Ending::Loops),
      Clip("Heal", Heal, 0.9f),
      Clip("DeadEyeMark", DeadEyeMark, 0.4f),
      Clip("SlowMotion", SlowMotion, 1.4f),
      Clip("BulletFlight", BulletFlight, 1.45f),
      Clip("ClockTick", ClockTick, 1, Ending::Loops),
      Clip("DuelBell", DuelBell, 2),
      Clip("Button", ButtonTap, 0.16f),
      Clip("WheelTick", WheelTick, 0.1f),
      Clip("Window", WindowSwish, 0.3f),
      Clip("Coin", Coin, 0.35f),
      Clip("Coins", CoinShower, 0.8f),
      Clip("Star", Star, 0.8f),
      Clip("Key", KeyJingle, 0.9f),
      Clip("Purchase", Purchase, 1),
      Clip("Upgrade", Upgrade, 0.9f),
      Clip("Unlock", Unlock, 1.3f),
      Clip("Refusal", Refusal, 0.45f),
      Clip("Hammer", HammerBlows, 0.6f),
      Clip("Chest", ChestOpening, 1.2f),
      Clip("BattleCall", BattleCall, 1.5f),
      Clip("BossEntrance", BossEntrance, 2.8f),
      Clip("BossFall", BossFall, 3.8f),
      Clip("LevelUp", LevelUpFanfare, 1.3f),
      Clip("Win", WinFanfare, 3),
      Clip("Fail", FailLament, 2.8f),
      Clip("PorchTune", PorchTune, kPorchTuneSeconds, Ending::Loops),
      Clip("ChaseTune", ChaseTune, kChaseTuneSeconds, Ending::Loops),
  };
  return clips;
}

AudioClipPtr ClipNamed(std::string_view name) {
  // Names must match exactly, capitals included; if two clips shared a name, the first would be
  // found.
  for (const AudioClipPtr& clip : AllClips()) {
    if (clip->name == name) return clip;
  }
  throw std::invalid_argument("no audio clip is named " + std::string(name));
}
