#pragma once

#include "platform/animation/AnimationClip.h"

// What a figure holds. Every motion comes in a version for each.
enum class Armament { Pistol, TwoPistols, Rifle };

// The motions of a human figure. None moves the figure's own object. The threat is towards +Z.
enum class Motion {
  // Looping.
  Idle,
  Showcase,   // the shop's and the home screen's proud stance
  Walk,       // keeps pace with kWalkSpeed
  Run,        // keeps pace with kRunSpeed
  Crouch,     // square behind cover 1 m high, over which his hat just shows
  CoverLeft,  // crouched behind cover, peering round its left end
  CoverRight,
  LeanLeft,  // up from that crouch, leaning out and aiming
  LeanRight,
  Aim,  // standing; the muzzle is about 1.4 m up
  Cheer,
  DuelStance,
  Ride,  // for a figure in a horse's saddle socket
  RideFast,
  RideAim,
  // Played once.
  PopUp,         // Crouch to Aim
  Duck,          // Aim to Crouch
  Shoot,         // Aim to Aim; kFireEvent
  Reload,        // standing
  CrouchReload,  // Crouch to Crouch
  Throw,         // kThrowEvent
  Hit,
  CrouchHit,
  Die,         // thrown on his back
  DieForward,  // to his knees, then on his face
  GetUp,       // from the end of Die to Crouch
  FanFire,     // the dead-eye volley from the hip; loops
  DuelDraw,    // DuelStance to aiming; kDrawEvent, then kFireEvent
  DuelHit,     // winged, but stays up
  DuelFall,
  RideShoot,  // RideAim to RideAim; kFireEvent
  RideFall,   // slumps over the neck of a falling horse
};

inline constexpr int kMotionCount = static_cast<int>(Motion::RideFall) + 1;

inline constexpr float kWalkSpeed = 1.4f;  // m/s
inline constexpr float kRunSpeed = 4.2f;

// The names of the clips' events, for Animator::EventNamed.
inline constexpr const char* kFireEvent = "Fire";    // the gun goes off
inline constexpr const char* kDrawEvent = "Draw";    // the hand closes on the holstered gun
inline constexpr const char* kThrowEvent = "Throw";  // the dynamite leaves the hand

// Made on first use and shared. The clip is named like its motion.
ClipPtr FigureClip(Motion motion, Armament armament = Armament::Pistol);
