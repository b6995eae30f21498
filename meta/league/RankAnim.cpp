/*
 * Plays a rank-up as a chain of tweens, where the end of one motion calls the method that begins
 * the next, from AnimStart to ConfettiStart. The profile, both badges and the rank name have to be
 * filled in from outside, as nothing here looks them up.
 */
#include "meta/league/RankAnim.h"

#include "meta/league/RankData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/text/TranslatedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr float kShakeSeconds = 2;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 10;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kCountSeconds = 1.5f;

// A sound may be unset, and the step then goes on in silence.
void Play(const Ref<KRV_AudioEvent>& sound) {
  if (sound) sound->Play(nullptr);
}

}  // namespace

void RankAnim::AnimStart() {
  Play(OpenUpSound);
  Show(BackgroundShineRay);
  tween::ShakeRotation(OldRankImage->Object(), Vec3{kShakeStrength}, kShakeSeconds, kShakeVibrato)
      .OwnedBy(*this)
      .OnComplete([this] { ShakeAnimCompleted(); });
}

void RankAnim::ShakeAnimCompleted() {
  tween::Scale(OldRankImage->Object(), 0, kShrinkSeconds).OwnedBy(*this).OnComplete([this] {
    ScaleAnimCompleted();
  });
  Hide(BackgroundShineRay);
}

void RankAnim::ScaleAnimCompleted() {
  SceneObject& badge = NewRankImage->Object();
  badge.SetActive(true);
  tween::ScaleFrom(badge, 0, kNewBadgeScale, kGrowSeconds)
      .Eased(Ease::OutBack)
      .OwnedBy(*this)
      .OnComplete([this] { ConfettiStart(); });
}

void RankAnim::ConfettiStart() {
  Play(RankUpSound);
  Show(ConfettiAnim);
  Show(ScoreText);
  Translate(*RankNameText, RankName);
  ContinueButton->Object().SetActive(true);
  // Added only at this last step, so the player cannot close the animation before the new badge
  // has grown.
  ContinueButton->Clicked.Add(*this, [this] { Destroy(Object()); });
  newXPTransitionValue = 0;
  // Runs from 0 to the player's XP in 1.5 seconds, cut to whole numbers for the text.
  tween::Value(*this, 0, static_cast<float>(_playerRankData->PlayerXP), kCountSeconds, [this](float value) {
    newXPTransitionValue = ToInt(value);
    XPTextAnimTransition();
  });
}

void RankAnim::XPTextAnimTransition() { PlayerXP->SetText(ToText(newXPTransitionValue)); }
