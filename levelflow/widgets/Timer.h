#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class UiImage;
class UiText;

// A countdown text. Enabling it starts the count again, but its warning and `Finished` each come only once in
// its life, unless it is restarted.
class Timer : public Component {
 public:
  void SetReviveTimer(float value) { ReviveTime = CurrentTimer = value; }
  // Counts from `seconds` as a new clock, which warns and finishes once more. A revive gives a timed battle
  // its clock back so, and the battle ends again when that runs out.
  void Restart(float seconds);

  Ref<UiText> TimeText;
  float ReviveTime = 0;    // the seconds it starts from
  Ref<UiImage> _TimeIcon;  // pulses during the warning; may be unset
  float _ImageScale = 1.1f;
  Color _color{1, 0, 0, 1};
  float _MinTimeToChangeColor = 0;  // the seconds left at which it warns; 0 for never
  Event<> Finished;
  float CurrentTimer = 0;
  bool OnceRun = false;   // it has warned
  bool OnceRun2 = false;  // it has finished

 private:
  void OnEnable() override;
  void OnFrame() override;

  void Warn();

  // As they were before the warning.
  Color _calmText;
  Color _calmIcon;
  Vec3 _calmIconScale{1};
};
