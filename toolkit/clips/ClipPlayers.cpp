/*
 * Starts clips by index on the deck and hangs what follows, the return clip or AnimationEnd, on
 * the end of that playback.
 */
#include "toolkit/clips/ClipPlayers.h"

void ReturningClipPlayer::ReturnAfter(ClipDeck::Playback& playback) {
  // ReturnAnim is read when the clip ends, so a change made meanwhile counts.
  playback.Ended.Add(*this, [this] { _AnimationPlayer->Play(ReturnAnim); });
}

void ClipPlayer::PlayAnim(int index) {
  AnimationStart();
  ClipDeck::Playback& playback = CrossFadeTo(index);
  playback.speed = _Speed;
  playback.Ended.Add(*this, [this] { AnimationEnd(); });
}

ClipDeck::Playback& ClipPlayer::CrossFadeTo(int index) {
  return _AnimationPlayer->Play(_AnimationClips.at(index), _Transition);
}

ClipDeck::Playback& ClipPlayer::PlayAsCued(int index) {
  _Animation.clip = _AnimationClips.at(index);
  return _AnimationPlayer->Play(_Animation);
}
