// Two components through which wired events play animation clips by their place in a list.
#pragma once

#include <vector>

#include "platform/animation/ClipDeck.h"
#include "platform/scene/Component.h"

// What the two have in common: the deck, and the clip to go back to.
class ReturningClipPlayer : public Component {
 public:
  Ref<ClipDeck> _AnimationPlayer;
  ClipPtr ReturnAnim;

  void SetReturnAnim(ClipPtr Value) { ReturnAnim = std::move(Value); }

 protected:
  // Without a fade.
  void ReturnAfter(ClipDeck::Playback& playback);
};

class ClipPlayer : public ReturningClipPlayer {
 public:
  float _Transition = 0.25f;  // seconds of cross-fade
  float _Speed = 1;
  std::vector<ClipPtr> _AnimationClips;
  Event<> AnimationStart;
  Event<> AnimationEnd;
  ClipCue _Animation;  // how the two advanced operations play; they replace its clip

  void PlayAnim(int index);
  void PlayThenReturnAnim(int i) { ReturnAfter(CrossFadeTo(i)); }
  void PlayAdvanceAnim(int index) { PlayAsCued(index); }
  void PlayAdvanceAnimThenReturn(int index) { ReturnAfter(PlayAsCued(index)); }

 private:
  ClipDeck::Playback& CrossFadeTo(int index);
  ClipDeck::Playback& PlayAsCued(int index);
};

class ClipListPlayer : public ReturningClipPlayer {
 public:
  std::vector<ClipCue> _Animation;

  void PlayAnim(int index) { _AnimationPlayer->Play(_Animation.at(index)); }
  void PlayThenReturnAnim(int index) { ReturnAfter(_AnimationPlayer->Play(_Animation.at(index))); }
  void SetPlaybackPause(bool Value) { _AnimationPlayer->speed = Value ? 0 : 1; }
};
