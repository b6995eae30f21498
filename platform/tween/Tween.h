// A handle to one gradual change. The functions of platform/tween/Tweens.h start one, and the calls chained
// onto their result shape it:
//
//   tween::Scale(card, 1, 0.3f).Eased(Ease::OutBack).OnComplete([this] { Reveal(); });
//
// A tween reads its starting value on its first step after its delay. It ends when it completes, when it is
// killed, and when its target or its owner is destroyed; every call on an ended or empty handle does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

struct TweenState;

enum class LoopKind {
  Restart,      // every pass jumps back to the start
  Yoyo,         // every second pass runs backwards
  Incremental,  // every pass goes on by the same amount from where the last one ended
};

inline constexpr int kEndless = -1;

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  // `passes` counts each way of a yoyo; 0 plays once, like 1, and kEndless never completes.
  Tween Looped(int passes, LoopKind kind = LoopKind::Restart) const;
  // For tween::PauseAll and its like.
  Tween Named(std::string name) const;
  // Goes on while game time is held.
  Tween InRealTime() const;
  // Stays, paused, after it completes, so that it can be restarted.
  Tween Kept() const;
  // Also ends with `owner`: for a callback that uses something other than the target.
  Tween OwnedBy(const Referent& owner) const;

  // Once, on the first step after the delay.
  Tween OnStart(Callback callback) const;
  // After every step.
  Tween OnUpdate(Callback callback) const;
  Tween OnPause(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  void Play() const;
  void Pause() const;
  // Back to the starting value and to before the delay, paused.
  void Rewind() const;
  void Restart() const;
  // Ends it where it stands, without completing.
  void Kill() const;

  bool IsPlaying() const;
  explicit operator bool() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> _state;
};
