/*
 * Keeps levels by parameter name and turns a group's summed level into a factor: -14 and -6
 * decibels make -20, a factor of 0.1, while -80 or less gives exactly 0.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

void AudioMixer::SetParameter(std::string_view parameter, float decibels) {
  _parameters.insert_or_assign(std::string{parameter}, decibels);
}

float AudioMixer::Parameter(std::string_view parameter) const {
  const auto entry = _parameters.find(parameter);
  return entry == _parameters.end() ? 0 : entry->second;
}

float AudioMixerGroup::Gain() const {
  const float level = decibels + (mixer ? mixer->Parameter(exposedVolume) : 0);
  return level <= AudioMixer::kSilentDecibels ? 0 : std::pow(10.0f, level / 20);
}
