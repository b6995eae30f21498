#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/ClipDriver.h"
#include "platform/scene/Event.h"

// A clip together with how it is to be played.
struct ClipCue {
  ClipPtr clip;
  float fadeSeconds = 0.25f;
  float speed = 1;
  Event<> Ended;
};

// Plays the clips it is handed, one at a time, cross-fading from one to the next.
class ClipDeck : public ClipDriver {
 public:
  struct Playback {
    ClipPtr clip;
    float time = 0;  // seconds
    float speed = 1;
    float weight = 0;
    bool loops = false;
    bool ended = false;
    Event<> Ended;  // once, when the clip first reaches its end while it is the current one
  };

  // A fade from nothing to full weight takes `fadeSeconds`. A clip that is still under way goes on from
  // where it is, without its earlier listeners. The result is good until the next Play.
  Playback& Play(const ClipPtr& clip, float fadeSeconds = 0);
  Playback& Play(const ClipCue& cue);
  // Sends the current clip back to its start.
  void Rewind();

  // The clip played last, or none.
  ClipPtr CurrentClip() const;

  void Advance(float seconds) override;

 private:
  std::vector<std::shared_ptr<Playback>> _playing;  // the current one last
  float _fadeSeconds = 0;
};

enum class ClipWrap { AsAuthored, Once, Loop };

// A deck with a list of clips of its own, played by name. A name that it lacks changes nothing and is
// answered with false.
class NamedClipDeck : public ClipDeck {
 public:
  std::vector<ClipPtr> clips;
  ClipWrap wrap = ClipWrap::AsAuthored;  // for the clips started from now on

  bool PlayNamed(std::string_view name) { return CrossFade(name, 0); }
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
};
