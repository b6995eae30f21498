#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/ClipDriver.h"
#include "platform/scene/Event.h"

// Runs an animator graph on the objects below it. It takes at most one link a frame. The state that a link
// leads to is the current one from the first moment of the cross-fade, and only the current state raises
// events. A disabled animator leaves its objects alone; deactivating its object sends it back to its first
// state.
class Animator : public ClipDriver {
 public:
  Animator() = default;
  explicit Animator(AnimatorGraphPtr graph) { SetGraph(std::move(graph)); }

  // Starts over in the new graph's first state, with new state scripts and every parameter cleared.
  void SetGraph(AnimatorGraphPtr graph);
  const AnimatorGraphPtr& Graph() const { return _graph; }

  // A trigger stays set until a link uses it or it is reset.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Goes to a state whatever the links say. Throws when there is no such state.
  void Play(std::string_view stateName, float fadeSeconds = 0, float normalizedTime = 0);

  // Both are empty without a graph.
  const std::string& StateName() const;
  const std::string& StateTag() const;
  // How many times the current state's clip has played: 0.5 is half way, and it runs on past 1.
  float NormalizedTime() const;

  // Raised whenever the current state's clip passes an event of that name.
  Event<>& EventNamed(std::string_view name);

  // This animator's instances of one kind of state script.
  template <class Script>
  std::vector<std::shared_ptr<Script>> StateScripts() const {
    std::vector<std::shared_ptr<Script>> found;
    for (const auto& script : _scripts) {
      if (auto match = std::dynamic_pointer_cast<Script>(script)) found.push_back(std::move(match));
    }
    return found;
  }

  void Advance(float seconds) override;

 protected:
  void OnDisable() override;

 private:
  struct Playback {
    int state = 0;
    float time = 0;  // normalised
    float weight = 1;
  };

  void Restart();
  void Enter(int state, float fadeSeconds, float normalizedTime);
  void TellScripts(const AnimatorGraph& graph, const AnimatorState* left, const AnimatorState& entered);
  void MoveTime(float seconds);
  void RaiseEvents(float from, float to);
  void TakeOpenLink();
  bool IsOpen(const AnimatorLink& link) const;
  void Pose();
  const AnimatorState& CurrentState() const;

  AnimatorGraphPtr _graph;
  std::vector<std::shared_ptr<AnimatorStateScript>> _scripts;  // in the order of the graph's
  std::map<std::string, float, std::less<>> _parameters;
  std::map<std::string, Event<>, std::less<>> _events;
  std::vector<Playback> _playing;  // the current state last, after those that are fading out
  float _fadeSeconds = 0;
  int _entries = 0;  // tells whether a listener has moved the animator on
  bool _started = false;
};
