// Keeps the player's figure and arms in step with his state: the clips of the weapon he holds, the way he
// faces, and out of sight while the camera is in his head.
#pragma once

#include <optional>

#include "content/figures/FigureClips.h"
#include "platform/scene/Component.h"

class AimSolver;
class PlayerController;

class BodyPoser : public Component {
 public:
  Ref<PlayerController> player;
  Ref<AimSolver> aim;

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  void TakeUp(Armament armament);
  void FaceTheFight();
  void VeilWhileCameraIsNear();
  bool IsInVolley() const;

  std::optional<Armament> _armament;
  bool _veiled = false;
};
