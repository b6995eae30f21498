// What lies behind a Tween handle, and the service that steps all tweens. Only platform/tween includes this.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"

struct TweenState {
  bool HasEnded() const { return killed || !target || !owner; }
  void Advance(float seconds);
  void Rewind();

  Ref<const Referent> target;
  Ref<const Referent> owner;
  tween::Begin begin;
  tween::Apply apply;  // empty until the first step after the delay
  float duration = 0;  // of one pass
  float delay = 0;
  Ease ease = Ease::Default;
  std::optional<Curve> curve;
  int passes = 1;
  LoopKind loop = LoopKind::Restart;
  std::string name;
  bool realTime = false;
  bool kept = false;
  Tween::Callback onStart, onUpdate, onPause, onComplete;

  double elapsed = 0;  // the delay included
  bool playing = true;
  bool completed = false;
  bool killed = false;

 private:
  float ShareOfTheWay(int pass, float time) const;
};

class TweenList : public Referent {
 public:
  TweenList();

  std::vector<std::shared_ptr<TweenState>> tweens;  // the oldest first, so the newest has the last word

 private:
  void Step();
};
