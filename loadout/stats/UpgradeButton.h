// The three looks of a button of the stat-upgrade screen: its price, a rewarded video, or done.
#pragma once

#include "platform/scene/Component.h"

class KRV_AudioEvent;
class Shine;
class UiButton;

class UpgradeButton : public Component {
 public:
  void UpgradeButtonActive();
  void UpgradeButtonDeactive();
  void UpgradeButtonCompleted();
  void ButtonClickSound();

  Ref<SceneObject> UpgradeButtonObject, RewardAdsIcons, CompletedPart;
  bool _used = false;  // keeps its look when the others turn to videos
  Ref<UiButton> _button;
  Ref<Shine> _shiny;
  Ref<KRV_AudioEvent> _ButtonAudio;
  Ref<SceneObject> _particle;

 private:
  void OnStart() override;

  void ShowOnly(Ref<SceneObject> look);
};
