/*
 * Counts the checks in the shared RateCount and shows the prompt on exactly the chosen one, unless
 * a dismissal is stored. Closing the prompt stores that; opening the store page does not.
 */
#include "core/developer/RateMyApp.h"

#include "platform/scene/Visibility.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr char kDismissedKey[] = "Rate";

}  // namespace

void RateMyApp::OnWake() { Rated = Preferences::GetInt(kDismissedKey) == 1; }

void RateMyApp::RateScreenCheck() {
  RateCount->IncreaseValue(1);
  if (RateCount->Value == RateScreenTime && !Rated) Show(RateScreen);
}

void RateMyApp::OnRateButtonClick() { Device::Get().OpenAddress(storeAddress); }

void RateMyApp::OnRateScreenCloseButtonClick() {
  Hide(RateScreen);
  Rated = true;
  Preferences::SetInt(kDismissedKey, 1);
}
