// The mixer sets the loudness of whole groups of sources. Levels are decibels: 0 is unchanged, -80 silent.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Asset.h"

class AudioMixer : public Asset {
 public:
  static constexpr float kSilentDecibels = -80;

  // Every exposed parameter is 0 until it is set.
  void SetParameter(std::string_view parameter, float decibels);
  float Parameter(std::string_view parameter) const;

 private:
  std::map<std::string, float, std::less<>> _parameters;
};

class AudioMixerGroup : public Asset {
 public:
  // The factor on the samples of its sources.
  float Gain() const;

  float decibels = 0;
  Ref<AudioMixer> mixer;
  std::string exposedVolume;  // the mixer's parameter that adds to `decibels`
};
