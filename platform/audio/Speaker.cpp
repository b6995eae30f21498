/*
 * Wraps an OpenAL device, either the default one or a loopback whose sound Render collects in
 * memory. Start makes one OpenAL source for each voice, Adjust updates its settings and Stop
 * deletes it. Sample buffers are made on a clip's first start and shared by its later voices until
 * the device closes.
 */
#include "platform/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"

namespace {

// On a machine without a sound card the drivers print a page of complaints, which would bury the game's own.
ALCdevice* OpenDefaultDeviceQuietly() {
  const int errorStream = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // The error stream is diverted only when both descriptors are there, since otherwise it could
  // not be restored.
  const bool diverted = errorStream >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (diverted) dup2(errorStream, STDERR_FILENO);
  for (const int descriptor : {errorStream, nowhere}) {
    if (descriptor >= 0) close(descriptor);
  }
  return device;
}

}  // namespace

struct Speaker::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // The keys share ownership of the clips, so a clip's address cannot pass to another clip while
  // its buffer is cached.
  std::map<AudioClipPtr, ALuint> buffers;

  // Takes over `opened`. The limiter keeps many loud voices at once from clipping.
  static std::unique_ptr<Device> Prepare(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) return nullptr;
    auto prepared = std::make_unique<Device>();
    prepared->device = opened;
    // The 0 ends the attribute list, so anything more must go in before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    prepared->context = alcCreateContext(opened, attributes.data());
    // Returning here destroys `prepared`, whose destructor closes the device.
    if (!prepared->context || !alcMakeContextCurrent(prepared->context)) return nullptr;
    // Without this the library ignores the distance model that Adjust sets on each source.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    return prepared;
  }

  ALuint BufferOf(const AudioClipPtr& clip) {
    auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
      const std::vector<float> samples = clip->makeSamples();
      alGenBuffers(1, &entry->second);
      alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(float)), clip->sampleRate);
    }
    return entry->second;
  }

  ~Device() {
    // Buffers are deleted while their context is still current, then the context is released and
    // destroyed, and the device closes last. A buffer still attached to a voice cannot be deleted,
    // so voices must be stopped first.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }
};

Speaker::Speaker(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Defined here because destroying the device needs its complete type.
Speaker::~Speaker() = default;

std::unique_ptr<Speaker> Speaker::OpenDevice() {
  auto device = Device::Prepare(OpenDefaultDeviceQuietly(), {});
  if (!device) Log::Warning("There is no sound device, so the game runs silent.");
  return std::unique_ptr<Speaker>(device ? new Speaker(std::move(device)) : nullptr);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
  auto device = Device::Prepare(alcLoopbackOpenDeviceSOFT(nullptr),
                                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  return std::unique_ptr<Speaker>(device ? new Speaker(std::move(device)) : nullptr);
}

Speaker::Voice Speaker::Start(const AudioClipPtr& clip, float fromSeconds, const VoiceSettings& settings) {
  Voice voice = kNoVoice;
  alGenSources(1, &voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip)));
  // Positions arrive as seen from the ears, so the library's own listener can stay at the origin.
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
  Adjust(voice, settings);
  alSourcePlay(voice);
  return voice;
}

void Speaker::Adjust(Voice voice, const VoiceSettings& settings) {
  Vec3 position{0};
  // An unpanned sound goes straight ahead at its true distance: (3, 0, 4) becomes 5 ahead, which
  // keeps the falloff but favours neither side. One that is not positional sits at the listener.
  if (settings.positional)
    position = settings.panned ? settings.position : kForward * glm::length(settings.position);
  alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);  // the library looks down -Z
  alSourcef(voice, AL_GAIN, settings.gain);
  alSourcef(voice, AL_PITCH, settings.pitch);
  alSourcei(voice, AL_LOOPING, settings.loops);
  // Both clamped models treat anything nearer than the reference distance as being at it, so a
  // sound gets no louder from there on.
  alSourcei(voice, AL_DISTANCE_MODEL,
            settings.rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
  alSourcef(voice, AL_REFERENCE_DISTANCE, settings.nearDistance);
  alSourcef(voice, AL_MAX_DISTANCE, settings.farDistance);
}

void Speaker::Stop(Voice voice) {
  alSourceStop(voice);
  // Deleting the source releases its hold on the buffer, which stays cached for the clip's next
  // start.
  alDeleteSources(1, &voice);
}

std::vector<Vec2> Speaker::Render(float seconds) {
  // Each Vec2 is one stereo frame of floats, matching the format requested by OpenLoopback; the
  // call needs a speaker opened that way.
  std::vector<Vec2> output(static_cast<std::size_t>(RoundToInt(seconds * kLoopbackRate)));
  alcRenderSamplesSOFT(_device->device, output.data(), CountOf(output));
  return output;
}
