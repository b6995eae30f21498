// The poses that the human motions start from, pass through and return to.
#pragma once

#include "content/figures/FigureClips.h"
#include "content/figures/Pose.h"

namespace stances {

// Arms, put onto any body.
Pose Carrying(const Pose& body, Armament armament);
Pose GunsUp(const Pose& body, Armament armament);
Pose Aiming(Pose body, Armament armament);
// An aiming pose at the top of the recoil.
Pose Kicked(Pose aiming, Armament armament);

Pose Standing(Armament armament);
Pose Proud(Armament armament);
Pose StandingAim(Armament armament);
Pose Crouching(Armament armament);
// `side` is -1 for the left end of the cover and 1 for the right.
Pose InCover(float side, Armament armament);
Pose LeaningOut(float side, Armament armament);
Pose Duelling();
Pose ShootingFromTheHip();
// `pace` is 0 on a standing horse and 1 at a gallop.
Pose Mounted(float pace, Armament armament);
Pose OnHisBack();
Pose OnHisFace();

}  // namespace stances
