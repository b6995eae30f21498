// A mono sound of known length. Its samples are made when it is first really heard, so a silent run never
// pays for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
  std::string name;
  float seconds = 0;
  int sampleRate = 0;
  std::function<std::vector<float>()> makeSamples;  // each in -1..1
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
