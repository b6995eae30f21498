/*
 * Plays an animator graph. Advance moves the clips' time and raises the events passed, takes an
 * open link, then steps the cross-fade and poses the objects. The first start, Play and links all
 * change state through Enter, which puts the new state at the back of _playing. Scripts and
 * listeners run in the midst of this and may call back in, so the graph is tested again after them
 * and _entries reveals a change of state.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/CrossFade.h"
#include "platform/math/Numbers.h"
#include "platform/scene/SceneObject.h"

namespace {

using Test = AnimatorLink::Condition::Test;

// An event on a clip's very last key must still be passed before a link that waits for the end.
constexpr float kLatestEvent = 0.9999f;

// StateName and StateTag return references, so their empty answer needs a string that lasts.
const std::string kNoText;

// The two neighbouring clips that a state plays for its parameter's value.
struct Mix {
  // These refer into the graph's states, so a Mix must not outlive the graph.
  const ClipPtr& low;
  const ClipPtr& high;
  float share;  // of the high one

  // Clips of 1 and 2 seconds at a share of 0.25 make a lap of 1.25 seconds.
  float Length() const { return Lerp(low->Length(), high->Length(), share); }
  const ClipPtr& Stronger() const { return share > 0.5f ? high : low; }
};

Mix MixOf(const AnimatorState& state, const Animator& animator) {
  const std::vector<BlendPoint>& points = state.clips;
  if (points.size() == 1) return {points[0].clip, points[0].clip, 0};
  const float value = animator.GetFloat(state.blendParameter);
  // Leaving out both end points from the search gives every value a neighbour on each side. With
  // points at 0, 2 and 5, the value 3 finds 5 as high and 2 as low, a share of one third; values
  // beyond the ends use the outer pair.
  const auto high =
      std::ranges::upper_bound(points.begin() + 1, points.end() - 1, value, {}, &BlendPoint::value);
  const auto low = high - 1;
  return {low->clip, high->clip, InverseLerp(low->value, high->value, value)};
}

// Above and Below are strict. Equals can compare floats exactly because bools and integers are
// stored as whole numbers.
bool Holds(const AnimatorLink::Condition& condition, float value) {
  switch (condition.test) {
    case Test::Trigger:
      return value != 0;
    case Test::Equals:
      return value == condition.value;
    case Test::Above:
      return value > condition.value;
    case Test::Below:
      return value < condition.value;
  }
  return false;
}

bool WaitsForTrigger(const AnimatorLink& link) {
  return std::ranges::count(link.conditions, Test::Trigger, &AnimatorLink::Condition::test) > 0;
}

// The entry of that name, made if need be, without building a string when it is there.
template <class Map>
auto& EntryOf(Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

void Animator::SetGraph(AnimatorGraphPtr graph) {
  // Tested before any change, so a refused graph leaves the old one running. A null graph is
  // allowed and leaves the animator idle.
  if (graph && graph->States().empty()) throw std::invalid_argument("An animator graph needs a state");
  _graph = std::move(graph);
  _parameters.clear();
  _scripts.clear();
  if (_graph) {
    for (const AnimatorGraph::Script& script : _graph->Scripts()) _scripts.push_back(script.make());
  }
  Restart();
}

void Animator::SetFloat(std::string_view name, float value) { EntryOf(_parameters, name) = value; }

int Animator::GetInteger(std::string_view name) const { return ToInt(GetFloat(name)); }

// A parameter never set reads as 0, which is also false and an unset trigger.
float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found != _parameters.end() ? found->second : 0;
}

void Animator::Play(std::string_view stateName, float fadeSeconds, float normalizedTime) {
  if (!_graph)
    throw std::invalid_argument("An animator without a graph cannot play " + std::string(stateName));
  // The name is looked up before Enter runs, so an unknown one throws with the current state
  // untouched. Played before the first Advance, a state takes the place of the graph's first one.
  Enter(_graph->IndexOf(stateName), fadeSeconds, normalizedTime);
}

const std::string& Animator::StateName() const { return _graph ? CurrentState().name : kNoText; }

const std::string& Animator::StateTag() const { return _graph ? CurrentState().tag : kNoText; }

float Animator::NormalizedTime() const { return _graph ? _playing.back().time : 0; }

Event<>& Animator::EventNamed(std::string_view name) { return EntryOf(_events, name); }

void Animator::Advance(float seconds) {
  seconds *= speed;
  // Scripts and listeners may take the graph away, or hand the bones to a ragdoll, at each of these steps.
  if (_graph && !_started) Enter(0, 0, 0);
  if (_graph) MoveTime(seconds);
  if (_graph) TakeOpenLink();
  if (!_graph || !Enabled()) return;
  // The sign is dropped, since a fade must go forward even when a negative speed runs the clips
  // backwards.
  StepCrossFade(_playing, std::abs(seconds), _fadeSeconds,
                [](Playback& each) -> float& { return each.weight; });
  Pose();
}

void Animator::OnDisable() {
  if (!Object().ActiveInHierarchy()) Restart();
}

void Animator::Restart() {
  // One entry stays, so that there is a current state to ask for even before Advance enters it
  // properly.
  _playing = {Playback{}};
  _started = false;
  ++_entries;
}

void Animator::Enter(int state, float fadeSeconds, float normalizedTime) {
  const AnimatorGraphPtr graph = _graph;  // kept alive for the scripts
  // Null before the first entry, so scripts hear no exit from a state that was never entered.
  const AnimatorState* left = _started ? &CurrentState() : nullptr;
  _playing.push_back({state, normalizedTime, 0});
  _fadeSeconds = _started ? fadeSeconds : 0;
  _started = true;
  ++_entries;
  // Last, when the new state is fully in place, because a script may call Play from here.
  if (!_scripts.empty()) TellScripts(*graph, left, graph->States()[state]);
}

void Animator::TellScripts(const AnimatorGraph& graph, const AnimatorState* left,
                           const AnimatorState& entered) {
  // A copy, since a script may set another graph and so clear the list. It also keeps the indexes
  // in step with the graph's scripts.
  const auto scripts = _scripts;
  const auto tell = [&](const std::string& owner, auto call) {
    for (std::size_t i = 0; i < scripts.size(); ++i) {
      if (graph.Scripts()[i].stateOrGroup == owner) call(*scripts[i]);
    }
  };
  // Scripts on a group hear of its states as well. Where the group has the state's own name, they
  // are told once, not twice.
  const auto tellOfState = [&](const AnimatorState& state, auto call) {
    tell(state.name, call);
    if (state.group != state.name) tell(state.group, call);
  };
  // A first entry also enters the group. Moving between two states of one group skips both group
  // calls.
  const bool changesGroup = !left || left->group != entered.group;
  if (left) tellOfState(*left, [&](AnimatorStateScript& script) { script.OnStateExit(*this, *left); });
  if (left && changesGroup)
    tell(left->group, [&](AnimatorStateScript& script) { script.OnGroupExit(*this); });
  if (changesGroup) tell(entered.group, [&](AnimatorStateScript& script) { script.OnGroupEnter(*this); });
  tellOfState(entered, [&](AnimatorStateScript& script) { script.OnStateEnter(*this, entered); });
}

void Animator::MoveTime(float seconds) {
  const float before = NormalizedTime();
  for (Playback& playback : _playing) {
    const AnimatorState& state = _graph->States()[playback.state];
    // Time counts laps: 0.1 seconds at speed 2 on a clip of 0.5 seconds adds 0.4. States that are
    // fading out move on too.
    playback.time += seconds * state.speed / MixOf(state, *this).Length();
  }
  // After the loop, since a listener may enter a state and so change _playing.
  RaiseEvents(before, NormalizedTime());
}

void Animator::RaiseEvents(float from, float to) {
  // Held by value, so the clip survives a listener that replaces the graph.
  const ClipPtr clip = MixOf(CurrentState(), *this).Stronger();
  const int entries = _entries;
  const int lastLap = clip->loops ? FloorToInt(to) : 0;
  // A clip that does not loop has only lap 0, so its events do not come round again. For a looping
  // one, a step from 0.9 to 1.2 checks laps 0 and 1 and raises an event that lies at 0.1, as 1.1.
  for (int lap = clip->loops ? FloorToInt(from) : 0; lap <= lastLap; ++lap) {
    for (const ClipEvent& event : clip->events) {
      const float time = static_cast<float>(lap) + std::min(event.time / clip->Length(), kLatestEvent);
      // The end is left out, so an event exactly there waits for the next step instead of being
      // raised twice. Once a listener changes the state, the old clip's remaining events are
      // dropped.
      if (from <= time && time < to && entries == _entries) EventNamed(event.name)();
    }
  }
}

// Links are tried in the order they were added, and the first open one wins.
void Animator::TakeOpenLink() {
  for (const AnimatorLink& link : _graph->Links()) {
    if (!IsOpen(link)) continue;
    for (const AnimatorLink::Condition& condition : link.conditions) {
      // Only the link taken uses up its triggers, and before Enter, so one that a script sets
      // again on entry is kept.
      if (condition.test == Test::Trigger) ResetTrigger(condition.parameter);
    }
    Enter(link.to, link.fadeSeconds, 0);
    return;
  }
}

bool Animator::IsOpen(const AnimatorLink& link) const {
  const Playback& current = _playing.back();
  // A link from any state back to the current one would reopen every frame; it counts only with a
  // trigger, which taking it uses up.
  const bool leadsFromHere = link.from == AnimatorLink::kAnyState
                                 ? link.to != current.state || WaitsForTrigger(link)
                                 : link.from == current.state;
  return leadsFromHere && current.time >= link.earliestTime &&
         std::ranges::all_of(link.conditions, [this](const AnimatorLink::Condition& condition) {
           return Holds(condition, GetFloat(condition.parameter));
         });
}

void Animator::Pose() {
  for (const Playback& playback : _playing) {
    const Mix mix = MixOf(_graph->States()[playback.state], *this);
    // Laps become each clip's own seconds, so both are at the same phase: 0.5 is 0.5 seconds into
    // a clip of 1 and 1 second into a clip of 2. A state at weight 0.5 with share 0.25 adds 0.375
    // and 0.125.
    AddToPose(mix.low, playback.time * mix.low->Length(), playback.weight * (1 - mix.share));
    AddToPose(mix.high, playback.time * mix.high->Length(), playback.weight * mix.share);
  }
  ApplyPose();
}

const AnimatorState& Animator::CurrentState() const { return _graph->States()[_playing.back().state]; }
