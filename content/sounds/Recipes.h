// How each sound is made. A recipe may come out at any level and ring on at will; the sound catalog cuts it
// to its clip's length and sets its peak.
#pragma once

#include "content/sounds/Wave.h"

namespace synth {

// BattleRecipes.cpp
Wave PistolShot();
Wave RifleShot();
Wave ShotgunShot();
Wave DistantShot();
Wave Reload();
Wave GunCock();
Wave RicochetHigh();
Wave RicochetLow();
Wave BodyHit();
Wave HeadShot();
Wave GroanHigh();
Wave GroanLow();
Wave PlayerHurt();
Wave KillConfirm();
Wave GlassBreak();
Wave Blast();
Wave FuseThrow();
Wave Footstep();
Wave Gallop();
Wave Neigh();
Wave TrainWheels();
Wave Heal();
Wave DeadEyeMark();
Wave SlowMotion();
Wave BulletFlight();
Wave ClockTick();
Wave DuelBell();

// InterfaceRecipes.cpp
Wave ButtonTap();
Wave WheelTick();
Wave WindowSwish();
Wave Coin();
Wave CoinShower();
Wave Star();
Wave KeyJingle();
Wave Purchase();
Wave Upgrade();
Wave Unlock();
Wave Refusal();
Wave HammerBlows();
Wave ChestOpening();

// Tunes.cpp
Wave BattleCall();
Wave BossEntrance();
Wave BossFall();
Wave LevelUpFanfare();
Wave WinFanfare();
Wave FailLament();

inline constexpr float kPorchBeatSeconds = 0.56f;
inline constexpr float kPorchTuneSeconds = 16 * 3 * kPorchBeatSeconds;
// A slow waltz for the menus.
Wave PorchTune();

inline constexpr float kChaseBeatSeconds = 0.44f;
inline constexpr float kChaseTuneSeconds = 16 * 4 * kChaseBeatSeconds;
// A gallop for the fights.
Wave ChaseTune();

}  // namespace synth
