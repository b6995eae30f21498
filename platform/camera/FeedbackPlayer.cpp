#include "platform/camera/FeedbackPlayer.h"

#include "platform/camera/CameraDirector.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/tween/Tweens.h"

namespace {

// Swings per second about each axis. They share no period, so the pattern does not look mechanical.
const Vec3 kRumbleRates{13, 17, 11};
const Vec3 kSwayRates{0.47f, 0.29f, 0.19f};
constexpr float kKickRise = 0.15f;  // the share of a kick that it takes to reach its height

Vec3 Swings(Vec3 rates, float seconds) { return glm::sin(rates * (2 * kPi * seconds)); }

float KickHeight(float share) {
  if (share < kKickRise) return Eased(Ease::OutQuad, share / kKickRise);
  return 1 - Eased(Ease::InOutSine, InverseLerp(kKickRise, 1, share));
}

// The share of the impulse's velocity that shows after `seconds`.
Vec3 Strength(const CameraImpulse& impulse, float seconds) {
  const float share = InverseLerp(0, impulse.seconds, seconds);
  switch (impulse.shape) {
    case CameraImpulse::Shape::Kick:
      return Vec3{KickHeight(share)};
    case CameraImpulse::Shape::Rumble:
      return Swings(kRumbleRates, seconds) * (1 - share);
    case CameraImpulse::Shape::Sway:
      break;
  }
  return Swings(kSwayRates, seconds) * share;
}

}  // namespace

void FeedbackPlayer::Play() {
  if (!_playedAt) _playingSince = Time::PreciseNow();
  _playedAt = Time::PreciseNow();
  for (const ObjectShake& shake : objectShakes) {
    if (shake.object) tween::ShakeRotation(*shake.object, shake.degrees, shake.seconds);
  }
  if (vibrates) Device::Get().Vibrate();
}

void FeedbackPlayer::Stop() { _playedAt.reset(); }

void FeedbackPlayer::OnLateFrame() {
  if (!_playedAt) return;
  Vec3 shake{0};
  bool goesOn = false;
  for (const CameraImpulse& impulse : cameraImpulses) {
    const bool lasting = impulse.shape == CameraImpulse::Shape::Sway;
    const auto seconds = static_cast<float>(Time::PreciseNow() - (lasting ? _playingSince : *_playedAt));
    shake += impulse.velocity * Strength(impulse, seconds);
    goesOn = goesOn || lasting || seconds < impulse.seconds;
  }
  if (auto* director = FindInScene<CameraDirector>()) director->Shake(shake);
  if (!goesOn) Stop();
}
