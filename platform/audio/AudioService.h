// Moves every playing source on, and lends the speaker's voices to those that can be heard. The ears are
// the active object tagged "MainCamera". Until a speaker is connected the game runs silent.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Speaker.h"
#include "platform/scene/Ref.h"

class AudioSource;
class SceneObject;

class AudioService : public Referent {
 public:
  AudioService();
  ~AudioService() override;

  // Null, as from a machine without a sound device, leaves it silent.
  void Connect(std::unique_ptr<Speaker> speaker);

 private:
  friend class AudioSource;

  struct Playback {
    Ref<AudioSource> source;
    Speaker::Voice voice = Speaker::kNoVoice;
  };

  void Begin(AudioSource& source);
  void RunFrame();
  void Sound();
  void Silence(Playback& playback);
  VoiceSettings SettingsOf(const AudioSource& source);
  Vec3 FromEars(Vec3 point);

  std::unique_ptr<Speaker> _speaker;
  std::vector<Playback> _playbacks;  // by priority, then by age
  Ref<SceneObject> _ears;
};
