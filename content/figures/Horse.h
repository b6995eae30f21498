#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Ref.h"

class Animator;
class SceneObject;

enum class HorseCoat { Bay, Black, Grey, Pinto };

// The objects of a saddled horse standing at the origin and facing +Z: 2.6 m long, its back 1.45 m up.
struct Horse {
  Ref<SceneObject> root;
  Ref<Animator> animator;         // on the root, without a graph
  Ref<SceneObject> body;          // the trunk's bone: a box of 0.65 x 0.7 x 1.7 m about it covers the trunk
  Ref<SceneObject> head;          // the bone at the poll
  Ref<SceneObject> saddleSocket;  // the parent of a riding figure's root, with no offset
};

Horse BuildHorse(SceneObject& root, HorseCoat coat = HorseCoat::Bay);

enum class HorseMotion {
  Idle,
  Gallop,      // keeps pace with kGallopSpeed; as long as Motion::RideFast
  GallopLeft,  // banked into a turn: blend the three by the steering
  GallopRight,
  FallForward,   // its forelegs fold and it ploughs in
  FallSideways,  // rears and topples
};

inline constexpr float kGallopSpeed = 7;        // m/s
inline constexpr float kGallopSeconds = 0.52f;  // one stride

ClipPtr HorseClip(HorseMotion motion);
