#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

class Animator;
struct AnimatorState;

// Behaviour attached to a state, or to a group of states. Every animator has its own instances.
class AnimatorStateScript {
 public:
  virtual ~AnimatorStateScript() = default;

  virtual void OnStateEnter(Animator&, const AnimatorState&) {}
  virtual void OnStateExit(Animator&, const AnimatorState&) {}
  // A group's script also hears when the animator comes into the group from outside, and when it leaves it.
  virtual void OnGroupEnter(Animator&) {}
  virtual void OnGroupExit(Animator&) {}
};

using StateScriptMaker = std::function<std::shared_ptr<AnimatorStateScript>()>;

// The clip that a blended state plays when its parameter stands at `value`.
struct BlendPoint {
  float value = 0;
  ClipPtr clip;
};

// One clip, or several blended in step by a float parameter.
struct AnimatorState {
  std::string name;
  std::vector<BlendPoint> clips{};  // by rising value
  std::string blendParameter{};
  std::string tag{};
  std::string group{};
  float speed = 1;

  AnimatorState& Tag(std::string value);
  AnimatorState& InGroup(std::string value);
  AnimatorState& Speed(float value);
};

// A way from one state to another, taken as soon as all its conditions hold.
struct AnimatorLink {
  struct Condition {
    enum class Test { Trigger, Equals, Above, Below };
    std::string parameter;
    Test test = Test::Trigger;
    float value = 0;
  };
  static constexpr int kAnyState = -1;

  int from = kAnyState;
  int to = 0;
  std::vector<Condition> conditions{};
  float earliestTime = 0;  // normalised time of the state being left
  float fadeSeconds = 0.15f;

  // Taking the link uses the trigger up.
  AnimatorLink& OnTrigger(std::string parameter);
  AnimatorLink& When(std::string parameter, bool value = true);
  AnimatorLink& WhenEquals(std::string parameter, int value);
  AnimatorLink& WhenAbove(std::string parameter, float value);
  AnimatorLink& WhenBelow(std::string parameter, float value);
  AnimatorLink& After(float normalizedTime);
  AnimatorLink& AtEnd() { return After(1); }
  AnimatorLink& Fade(float seconds);
};

// The states of an animator and the links between them, built once and shared. The first state added is
// where an animator starts. Parameters need no declaring: each is zero or false until it is set.
//
//   graph->AddBlend("Move", "Speed", {{0, idle}, {1.5f, walk}});
//   graph->AddState("Shoot", shoot).Tag("Attack");
//   graph->Link("Move", "Shoot").OnTrigger("Shot").Fade(0.05f);
//   graph->Link("Shoot", "Move").AtEnd();
class AnimatorGraph {
 public:
  struct Script {
    std::string stateOrGroup;
    StateScriptMaker make;
  };

  AnimatorState& AddState(std::string name, ClipPtr clip);
  AnimatorState& AddBlend(std::string name, std::string parameter, std::vector<BlendPoint> clips);
  void AddScript(std::string stateOrGroup, StateScriptMaker make);

  // Both states must have been added. Links are tried in the order they were made.
  AnimatorLink& Link(std::string_view from, std::string_view to);
  // Leads from every state. It restarts its own target only when it waits for a trigger.
  AnimatorLink& LinkFromAny(std::string_view to);

  // Throws when there is no such state.
  int IndexOf(std::string_view stateName) const;
  const std::deque<AnimatorState>& States() const { return _states; }
  const std::deque<AnimatorLink>& Links() const { return _links; }
  const std::vector<Script>& Scripts() const { return _scripts; }

 private:
  std::deque<AnimatorState> _states;
  std::deque<AnimatorLink> _links;
  std::vector<Script> _scripts;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;
