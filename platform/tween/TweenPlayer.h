// A tween placed as a component: content says what it does, and the rules play, pause and restart it.
//
//   arrow.Add<TweenPlayer>([](SceneObject& it) { return tween::Spin(it, {0, 0, 90}, 1); });
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Tween.h"

class TweenPlayer : public Component {
 public:
  // Starts the tween on the component's object. The player sets its delay and its callbacks.
  using Recipe = std::function<Tween(SceneObject&)>;
  enum class Starts { WhenAsked, WhenEnabled };

  explicit TweenPlayer(Recipe recipe, Starts starts = Starts::WhenAsked)
      : _recipe(std::move(recipe)), _starts(starts) {}

  Event<> Updated;  // after every step
  Event<> Completed;

  // Also holds for a run that is under way.
  void SetDelay(float seconds);

  // Goes on from where it is; nothing happens once it has completed.
  void Play();
  // Plays the first tween of this object that is neither playing nor completed.
  void PlayNext();
  void Pause() { _tween.Pause(); }
  void Rewind();
  void Restart();
  // The next play makes the tween anew.
  void Kill() { _tween.Kill(); }
  bool IsPlaying() const { return _tween.IsPlaying(); }

 private:
  void OnEnable() override;
  void OnDisable() override { Pause(); }
  void MakeTween();

  Recipe _recipe;
  Starts _starts;
  Tween _tween;
  float _delay = 0;
  bool _completed = false;
};
