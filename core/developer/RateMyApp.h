// Asks the player to rate the game: at most once in each run, until he dismisses the prompt.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"

class RateMyApp : public Component {
 public:
  Ref<SceneObject> RateScreen;
  int RateScreenTime = 5;          // the check that shows the prompt
  Ref<KRVIntVariables> RateCount;  // the checks of this run
  bool Rated = false;              // dismissed for good
  std::string storeAddress;

  void RateScreenCheck();
  void OnRateButtonClick();
  void OnRateScreenCloseButtonClick();

 private:
  void OnWake() override;
};

// On a system that wants the player's leave for tracking, this is where it would be asked. This one does not.
class AttPermissionRequest : public Component {};
