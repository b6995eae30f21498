/*
 * Builds a graph through chained calls: the setters return the state or link they change, and
 * AddState, AddBlend and the link makers return the new one. Links turn state names into indexes
 * as they are made, so the states they name must be added first. Conditions on one link add up,
 * and all must hold for it to open.
 */
#include "platform/animation/AnimatorGraph.h"

#include <algorithm>
#include <stdexcept>

using Test = AnimatorLink::Condition::Test;

AnimatorState& AnimatorState::Tag(std::string value) {
  tag = std::move(value);
  return *this;
}

AnimatorState& AnimatorState::InGroup(std::string value) {
  group = std::move(value);
  return *this;
}

AnimatorState& AnimatorState::Speed(float value) {
  speed = value;
  return *this;
}

AnimatorLink& AnimatorLink::OnTrigger(std::string parameter) {
  conditions.push_back({std::move(parameter), Test::Trigger});
  return *this;
}

// Bools are stored as 1 and 0, so a wait for false also matches a parameter that was never set.
AnimatorLink& AnimatorLink::When(std::string parameter, bool value) {
  return WhenEquals(std::move(parameter), value ? 1 : 0);
}

AnimatorLink& AnimatorLink::WhenEquals(std::string parameter, int value) {
  conditions.push_back({std::move(parameter), Test::Equals, static_cast<float>(value)});
  return *this;
}

// The limit itself does not open the link. With WhenBelow on the same parameter it makes a range:
// above 1 and below 3 lets 2 through.
AnimatorLink& AnimatorLink::WhenAbove(std::string parameter, float value) {
  conditions.push_back({std::move(parameter), Test::Above, value});
  return *this;
}

AnimatorLink& AnimatorLink::WhenBelow(std::string parameter, float value) {
  conditions.push_back({std::move(parameter), Test::Below, value});
  return *this;
}

// Counted in laps of the current state: 0.5 waits for half of the clip, 2 for two full plays.
AnimatorLink& AnimatorLink::After(float normalizedTime) {
  earliestTime = normalizedTime;
  return *this;
}

AnimatorLink& AnimatorLink::Fade(float seconds) {
  fadeSeconds = seconds;
  return *this;
}

// A plain state is a blend of one point, for which the animator never reads the parameter, so its
// name can stay empty.
AnimatorState& AnimatorGraph::AddState(std::string name, ClipPtr clip) {
  return AddBlend(std::move(name), "", {{0, std::move(clip)}});
}

AnimatorState& AnimatorGraph::AddBlend(std::string name, std::string parameter,
                                       std::vector<BlendPoint> clips) {
  if (clips.empty() || std::ranges::any_of(clips, [](const BlendPoint& point) { return !point.clip; })) {
    throw std::invalid_argument("Animator state " + name + " lacks a clip");
  }
  // The animator's search for neighbouring clips needs rising values.
  std::ranges::stable_sort(clips, {}, &BlendPoint::value);
  return _states.emplace_back(AnimatorState{std::move(name), std::move(clips), std::move(parameter)});
}

// The name is not checked: a script that matches no state or group is simply not called. Each
// animator runs the maker for itself, in this order, when it takes the graph.
void AnimatorGraph::AddScript(std::string stateOrGroup, StateScriptMaker make) {
  _scripts.push_back({std::move(stateOrGroup), std::move(make)});
}

AnimatorLink& AnimatorGraph::Link(std::string_view from, std::string_view to) {
  return _links.emplace_back(AnimatorLink{IndexOf(from), IndexOf(to)});
}

AnimatorLink& AnimatorGraph::LinkFromAny(std::string_view to) {
  return _links.emplace_back(AnimatorLink{AnimatorLink::kAnyState, IndexOf(to)});
}

// Where two states share a name, the first one added is found.
int AnimatorGraph::IndexOf(std::string_view stateName) const {
  const auto found = std::ranges::find(_states, stateName, &AnimatorState::name);
  if (found == _states.end())
    throw std::invalid_argument("No animator state is named " + std::string(stateName));
  return static_cast<int>(found - _states.begin());
}
