/*
 * Steps the running tweens once a frame: the list picks game or real time, and Advance turns the
 * elapsed sum into a pass and a share of it, eases that and hands it to `apply`. Callbacks may end
 * a tween at any point, so ended ones are only flagged during the walk and erased after it.
 */
#include "platform/tween/TweenState.h"

#include <cmath>

#include "platform/math/Numbers.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

// A sum of frame times falls a hair short of the round duration that it stands for.
constexpr double kRounding = 1e-6;

}  // namespace

void TweenState::Advance(float seconds) {
  elapsed += seconds;
  const double played = elapsed - delay;
  if (played < 0) return;
  if (!apply) {
    apply = begin();
    if (onStart) onStart();
    if (HasEnded()) return;
  }

  const bool endless = passes == kEndless;
  const bool done = !endless && played + kRounding >= static_cast<double>(duration) * passes;
  if (done || duration <= 0) {
    // Shows the exact end instead of overshooting it. After two yoyo passes, pass 1 turns time 1
    // into 0, so the tween finishes where it began.
    apply(ShareOfTheWay(endless ? 0 : passes - 1, 1));
  } else {
    const double passesPlayed = played / duration;
    const int pass = FloorToInt(passesPlayed);
    apply(ShareOfTheWay(pass, static_cast<float>(passesPlayed - pass)));
  }
  if (onUpdate) onUpdate();
  if (!done || HasEnded()) return;

  playing = false;
  completed = true;
  killed = !kept;
  if (onComplete) onComplete();
}

void TweenState::Rewind() {
  elapsed = 0;
  playing = false;
  completed = false;
  if (apply) apply(0);
}

float TweenState::ShareOfTheWay(int pass, float time) const {
  if (loop == LoopKind::Yoyo && pass % 2 == 1) time = 1 - time;
  const float share = curve ? curve->At(time) : Eased(ease, time);
  return loop == LoopKind::Incremental ? static_cast<float>(pass) + share : share;
}

TweenList::TweenList() {
  RunEveryFrame(Phase::Tweens, *this, [this] { Step(); });
}

void TweenList::Step() {
  // A tween that a callback starts takes its first step in the next frame.
  const size_t count = tweens.size();
  // Goes by index because a callback may add tweens and so move the vector's storage. The
  // reference below holds, since the states live behind shared pointers.
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens[i];
    const float seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
    if (tween.HasEnded() || !tween.playing || seconds <= 0) continue;
    try {
      tween.Advance(seconds);
    } catch (const std::exception& failure) {
      tween.killed = true;
      ReportFailure(tween.target.Get(), failure);
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}
