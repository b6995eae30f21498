#pragma once

#include "content/figures/FigureClips.h"
#include "content/figures/Looks.h"
#include "platform/scene/Ref.h"

class Animator;
class SceneObject;
class SkinnedRenderer;

// The player's own arms. Their root sits at the eye, looking along +Z; they are framed for a portrait view
// with a vertical field of about kArmsFieldOfView and need a near plane of 0.1 m or less.
struct FirstPersonArms {
  Ref<SceneObject> root;
  Ref<Animator> animator;           // on the root, without a graph
  Ref<SkinnedRenderer> mesh;        // on a child object of its own
  Ref<SceneObject> leftHandSocket;  // guns sit in the sockets with no offset and no turn
  Ref<SceneObject> rightHandSocket;
};

inline constexpr float kArmsFieldOfView = 50;  // degrees

// Everything made takes the layer of `root`.
FirstPersonArms BuildFirstPersonArms(SceneObject& root, Look look = Look::Drifter);

// Gives the arms the sleeves and gloves of another look.
void DressArms(SkinnedRenderer& mesh, Look look);

// Shrinks and places the dynamite, which is modelled larger than life, under the right hand's socket.
void FitDynamiteToFist(SceneObject& bundle);

enum class ArmsMotion {
  Lowered,        // out of sight; loops
  Raise,          // Lowered to Aim
  Aim,            // loops
  Walk,           // Aim with the bob of a stride; loops
  Shoot,          // Aim to Aim
  Reload,         // Aim to Aim, about 1.2 s
  Lower,          // Aim to Lowered
  HoldDynamite,   // loops; the same for every armament
  ThrowDynamite,  // kThrowEvent; ends like Lowered
};

// Made on first use and shared. The clip is named like its motion.
ClipPtr ArmsClip(ArmsMotion motion, Armament armament = Armament::Pistol);
