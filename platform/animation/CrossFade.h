#pragma once

#include <vector>

// Raises the weight of the last of `playing` at the rate of one whole fade in `fadeSeconds`. The others
// share the rest in their old proportions, and are dropped when nothing is left for them.
template <class Playback, class WeightOf>
void StepCrossFade(std::vector<Playback>& playing, float seconds, float fadeSeconds, WeightOf weightOf) {
  float& weight = weightOf(playing.back());
  const float restBefore = 1 - weight;
  const float rest = fadeSeconds > 0 && playing.size() > 1 ? restBefore - seconds / fadeSeconds : 0;
  if (rest <= 0) {
    weight = 1;
    playing.erase(playing.begin(), playing.end() - 1);
    return;
  }
  for (Playback& each : playing) weightOf(each) *= rest / restBefore;
  weight = 1 - rest;
}
