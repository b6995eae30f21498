#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class TweenPlayer;
class UiText;

// The win screen's multiplier wheel: an arrow swings over seven zones, and the zone it is stopped in gives
// the factor that a rewarded video applies to the level's earnings.
class Multiplicator : public Component {
 public:
  void SetCurrentLevelScore(int Value) { CurrentLevelScore = Value; }
  void StopMultplyAndSendValue();
  void SuccessRewardedVideos() { SetMultply(Multply); }
  // Selects the zone under the arrow. On a border between zones nothing changes.
  void ReadArrow();

  int NewScore = 0;
  float TextScaleValue = 1, TextScaleDefault = 1;
  Color DefaultColor;
  Color X1, X2, X3, X4, X5, X10, ScaleColor;
  Ref<SceneObject> _AnimArrow;
  Ref<TweenPlayer> _Anim;
  // From left to right: TwoX1, ThreeX1, FourX, TenX1, FourX2, ThreeX2, TwoX2.
  Ref<UiText> TwoX1, TwoX2, ThreeX1, ThreeX2, FourX, FourX2, TenX1;
  Ref<UiText> MultplyText, NewScoreText, LastText;
  int CurrentLevelScore = 0;
  float Multply = 1;
  bool StopNow = false;
  Event<int> PressButton;
  Event<float> SetMultply;
  std::vector<float> Remote_multiplier_Numbers;  // from the rim to the centre

 private:
  void OnEnable() override;
  void OnStart() override;

  float Factor(int place) const;
  void Highlight(UiText& label);
  void ShowPreview();
};
