// The sound device. It sounds voices as it is told and knows nothing of scenes or clocks.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

// How a positional sound fades between its near and its far distance.
enum class Rolloff { Logarithmic, Linear };

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loops = false;
  bool positional = false;
  bool panned = true;  // a positional voice comes from its side; otherwise it only fades with distance
  Vec3 position{0};    // in the listener's space
  Rolloff rolloff = Rolloff::Logarithmic;
  float nearDistance = 1;
  float farDistance = 50;
};

class Speaker {
 public:
  using Voice = unsigned;
  static constexpr Voice kNoVoice = 0;
  static constexpr int kVoiceLimit = 48;
  static constexpr int kLoopbackRate = 32000;

  // Each gives nothing when there is no such device. One speaker may exist at a time.
  static std::unique_ptr<Speaker> OpenDevice();
  // Sounds nothing; what it would have sounded is fetched with Render.
  static std::unique_ptr<Speaker> OpenLoopback();
  ~Speaker();

  Voice Start(const AudioClipPtr& clip, float fromSeconds, const VoiceSettings& settings);
  void Adjust(Voice voice, const VoiceSettings& settings);
  void Stop(Voice voice);

  // The next stretch of a loopback speaker's output, as left and right pairs.
  std::vector<Vec2> Render(float seconds);

 private:
  struct Device;

  explicit Speaker(std::unique_ptr<Device> device);

  std::unique_ptr<Device> _device;
};
