/*
 * Switches a button between its three looks through ShowOnly, which shows one object and hides the
 * other two, and plays the sound and particle of a press. Whether the button can be pressed is
 * left to the caller.
 */
#include "loadout/stats/UpgradeButton.h"

#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/audio/KRV_AudioEvent.h"

void UpgradeButton::OnStart() { _button->Clicked.Add(*this, &UpgradeButton::ButtonClickSound); }

void UpgradeButton::UpgradeButtonActive() { ShowOnly(UpgradeButtonObject); }

void UpgradeButton::UpgradeButtonDeactive() { ShowOnly(RewardAdsIcons); }

void UpgradeButton::UpgradeButtonCompleted() {
  ShowOnly(CompletedPart);
  // Nothing in this class turns the shine on again, so the completed look is meant as the last
  // one.
  _shiny->SetEnabled(false);
}

void UpgradeButton::ShowOnly(Ref<SceneObject> look) {
  for (const Ref<SceneObject>& each : {UpgradeButtonObject, RewardAdsIcons, CompletedPart}) {
    Show(each, each == look);
  }
}

void UpgradeButton::ButtonClickSound() {
  _ButtonAudio->Play(Object());
  // It plays when it comes on, also for a press that follows the last one quickly.
  Hide(_particle);
  Show(_particle);
}
