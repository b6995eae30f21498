/*
 * Implements the handle as a weak pointer to a shared TweenState. Both the shaping calls and the
 * controls go through With, which applies a change only while the tween has not ended. Shaping
 * calls return another handle to the same state, so a chain keeps altering one tween.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/tween/TweenState.h"

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the state alive while the change runs, even if a callback called from it drops
  // the last other reference. The change runs before With returns, so the lambdas may capture
  // parameters by reference.
  const auto state = _state.lock();
  if (state && !state->HasEnded()) change(*state);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
  return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Looped(int passes, LoopKind kind) const {
  return With([&](TweenState& state) {
    // -5 becomes kEndless, 0 becomes 1, and 3 stays 3.
    state.passes = passes < 0 ? kEndless : std::max(passes, 1);
    state.loop = kind;
  });
}

Tween Tween::Named(std::string name) const {
  return With([&](TweenState& state) { state.name = std::move(name); });
}

Tween Tween::InRealTime() const {
  return With([](TweenState& state) { state.realTime = true; });
}

Tween Tween::Kept() const {
  return With([](TweenState& state) { state.kept = true; });
}

Tween Tween::OwnedBy(const Referent& owner) const {
  return With([&](TweenState& state) { state.owner = owner; });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnPause(Callback callback) const {
  return With([&](TweenState& state) { state.onPause = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Play() const {
  // A kept tween that has completed does not start again by this alone.
  With([](TweenState& state) { state.playing = !state.completed; });
}

void Tween::Pause() const {
  With([](TweenState& state) {
    // The flag falls before the callback runs, so the callback sees a paused tween, and pausing
    // again does not call it twice.
    if (std::exchange(state.playing, false) && state.onPause) state.onPause();
  });
}

void Tween::Rewind() const {
  With([](TweenState& state) { state.Rewind(); });
}

void Tween::Restart() const {
  // Rewinding comes first because Play leaves a completed tween paused.
  Rewind();
  Play();
}

void Tween::Kill() const {
  // Only sets a flag; onComplete is not called.
  With([](TweenState& state) { state.killed = true; });
}

// The test of the handle comes first, since lock gives null once the state is gone.
bool Tween::IsPlaying() const { return *this && _state.lock()->playing; }

Tween::operator bool() const {
  const auto state = _state.lock();
  return state && !state->HasEnded();
}
