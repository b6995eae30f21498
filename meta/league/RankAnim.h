// The rank-up animation: the old badge shakes and shrinks away, the new one springs up, confetti falls, the
// new league's name shows and the player's XP counts up. The continue button takes it away.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class KRV_AudioEvent;
class RankData;
class UiButton;
class UiImage;
class UiText;

class RankAnim : public Component {
 public:
  static constexpr float kNewBadgeScale = 2.2818f;

  // Each step starts the next when its motion ends.
  void AnimStart();
  void ShakeAnimCompleted();
  void ScaleAnimCompleted();
  void ConfettiStart();
  void XPTextAnimTransition();

  Ref<RankData> _playerRankData;
  Ref<UiImage> OldRankImage, NewRankImage;
  Ref<SceneObject> ConfettiAnim, BackgroundShineRay, ScoreText;
  Ref<UiText> PlayerXP, RankNameText;
  std::string RankName;  // a term
  Ref<KRV_AudioEvent> RankUpSound, OpenUpSound;
  Ref<UiButton> ContinueButton;
  int newXPTransitionValue = 0;
};
