/*
 * Makes the tween from the recipe when Play finds none, and keeps it for later runs, with
 * `_completed` telling PlayNext which players are finished.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/scene/SceneObject.h"

void TweenPlayer::SetDelay(float seconds) {
  _delay = seconds;
  _tween.Delayed(seconds);
}

void TweenPlayer::Play() {
  if (!_tween) MakeTween();
  _tween.Play();
}

void TweenPlayer::PlayNext() {
  TweenPlayer* next = nullptr;
  Object().ForEach<TweenPlayer>([&](TweenPlayer& player) {
    if (!next && !player.IsPlaying() && !player._completed) next = &player;
  });
  if (next) next->Play();
}

void TweenPlayer::Rewind() {
  _tween.Rewind();
  _completed = false;
}

void TweenPlayer::Restart() {
  Rewind();
  Play();
}

void TweenPlayer::OnEnable() {
  if (_starts == Starts::WhenEnabled) Restart();
}

void TweenPlayer::MakeTween() {
  _completed = false;
  _tween = _recipe(Object()).OwnedBy(*this).Kept().Delayed(_delay);
  _tween.OnUpdate([this] { Updated(); });
  _tween.OnComplete([this] {
    // Set before the event goes out, so that a handler calling PlayNext moves on to another player
    // instead of this one.
    _completed = true;
    Completed();
  });
}
