// The animator graphs of the enemies and their horses, and the parameters through which behaviour graphs
// drive them. Stances are booleans, so that an animator finds its way back to them after any interruption.
#pragma once

#include "content/figures/FigureClips.h"
#include "platform/animation/AnimatorGraph.h"

namespace cue {

inline constexpr char kSpeed[] = "Speed";
inline constexpr char kCrouch[] = "Crouch";
inline constexpr char kAim[] = "Aim";
inline constexpr char kGallop[] = "Gallop";
// Triggers. The first two set the state controller's AnimOver when their motion ends or is cut short.
inline constexpr char kShoot[] = "Shoot";
inline constexpr char kReload[] = "Reload";
inline constexpr char kFall[] = "Fall";

}  // namespace cue

AnimatorGraphPtr GunmanAnimator(Armament armament);
AnimatorGraphPtr RiderAnimator(Armament armament);
AnimatorGraphPtr HorseAnimator();
