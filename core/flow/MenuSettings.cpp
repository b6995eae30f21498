/*
 * Applies the player's settings and keeps each pair of on and off icons in step with them. Frame
 * rate and shadows are stored here at once and read back from the preferences, while sound and
 * haptics change a field and raise events without storing anything.
 */
#include "core/flow/MenuController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Visibility.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr char kFastFramesKey[] = "FPS";
constexpr char kShadowKey[] = "Shadow";

void ShowIconPair(Ref<SceneObject> on, Ref<SceneObject> off, bool value) {
  Show(on, value);
  Show(off, !value);
}

// Only 1 counts as set, and anything else is stored back as 0.
bool ReadSwitch(const char* key) {
  // A stored 7 reads as off and is rewritten as 0.
  const bool on = Preferences::GetInt(key) == 1;
  Preferences::SetInt(key, on);
  return on;
}

}  // namespace

void MenuController::SettingsActive() {
  SettingsMenu = !SettingsMenu;
  Show(SettingsChilds, SettingsMenu);
}

void MenuController::SetFPS() {
  _FPS = ReadSwitch(kFastFramesKey);
  Service<Display>().targetFrameRate = _FPS ? 120 : 60;
  ShowIconPair(FPSON, FPSOFF, _FPS);
}

void MenuController::ChangeFPS() {
  // Only the preference is flipped here; `SetFPS` then reads it back into `_FPS`, so field, frame
  // rate and icons cannot disagree.
  Preferences::SetInt(kFastFramesKey, !_FPS);
  SetFPS();
}

void MenuController::SetShadowInScene() {
  Shadow = ReadSwitch(kShadowKey);
  // Reaches the lights found at this moment. One added later keeps its own shadows until the next
  // call.
  for (Light* light : FindAllInScene<Light>()) light->shadows = Shadow ? Shadows::Soft : Shadows::None;
  SetShadowIcon(Shadow);
}

void MenuController::ChangeShadow() {
  Preferences::SetInt(kShadowKey, !Shadow);
  SetShadowInScene();
}

void MenuController::SetShadowIcon(bool value) { ShowIconPair(ShadowON, ShadowOFF, value); }

void MenuController::AudioDisable() {
  _MuteAudio = !_MuteAudio;
  // Mixer and icon are updated before the events, so listeners meet the new state.
  SetMixerForMute();
  SetSoundIcon(_MuteAudio);
  HapticOrAudioUpdated();
  AudioUpdated(_MuteAudio);
}

void MenuController::SetMixerForMute() {
  // Zero decibels leaves the volume unchanged, which fits a true `_MuteAudio` meaning sound on.
  if (Mixer) Mixer->SetParameter("GlobalVolume", _MuteAudio ? 0 : AudioMixer::kSilentDecibels);
}

void MenuController::SetSoundIcon(bool Value) { ShowIconPair(SoundIconOn, SoundIconOff, Value); }

void MenuController::HapticDisableEnable() {
  _Haptic = !_Haptic;
  ApplyHaptics();
}

void MenuController::ApplyHaptics() {
  SetHapticIcon(_Haptic);
  HapticOrAudioUpdated();
  Device::Get().hapticsEnabled = _Haptic;
}

void MenuController::SetHapticIcon(bool Value) { ShowIconPair(HapticIconOn, HapticIconOff, Value); }
