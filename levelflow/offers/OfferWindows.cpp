// UiWindowManager: the free-gun and upgrade-pack offers, and the small windows of the shops and the houses.
#include <array>

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// The children of both offer windows.
constexpr int kClaim = 1, kDecline = 2, kPrize = 3, kInvitation = 4, kCongratulation = 5, kContinue = 6;
// Under the prize.
constexpr int kGunLevel = 4, kGunName = 5, kMoneyFlight = 8, kMoneyAmount = 9;

// A pack is worth this many upgrades of the held pistol, in turn.
constexpr std::array kPackFactors{5, 7, 9};

constexpr float kViewSwitchSeconds = 0.3f;

void ShowAsClaimed(SceneObject& offer) {
  for (const int part : {kClaim, kDecline, kInvitation}) Hide(offer.Child(part));
  for (const int part : {kCongratulation, kContinue}) Show(offer.Child(part));
}

}  // namespace

void UiWindowManager::PresentOffer(SceneObject& window, const std::string& placement,
                                   std::function<void()> grant) {
  const VideoOutcomes outcomes{.rewarded =
                                   [&window, grant] {
                                     grant();
                                     ShowAsClaimed(window);
                                   },
                               .failed = [this] { _moneyController->ShowVideoFailure(); }};
  PartAt<UiButton>(window, {kClaim}).Clicked.Add(*this, [=, this, &window] {
    _moneyController->RequestVideo(window, placement, outcomes);
  });
  for (const int exit : {kDecline, kContinue})
    PartAt<UiButton>(window, {exit}).Clicked.Add(*this, &UiWindowManager::GoOn);
  _ostraAnalytics->SuggestedRewardedAd(placement);
}

void UiWindowManager::GunOfferWindowCheck(int weapon) {
  if (weapon != 0 && weapon != 1) return;
  if (!GunOfferWindowActive) return GoOn();
  const int offered = weapon == 0 ? _weaponManager->ReturnPistolHigherLevelThanCurrent()
                                  : _weaponManager->ReturnRifleHigherLevelThanCurrent();
  if (offered < 0) return GoOn();
  const Ref<WeaponData> gun = _weaponManager->weaponDataCenter->weaponData[offered];

  WeaponPreview& preview = *_unlockController->_WeaponPreview;
  Show(preview.Object());
  SceneObject& window = GunOfferWindow->Instantiate(UnderLoadingParent.Get());
  GunOfferWindowClone = window;
  PresentOffer(window, "FreeGunOfferRW", [this, gun] { GrantFreeGun(*gun); });
  preview.CreateWeapon(*gun);
  PartAt<UiText>(window, {kPrize, kGunLevel}).SetText(ToText(gun->Level));
  PartAt<UiText>(window, {kPrize, kGunName}).SetText(gun->weaponName);
  // The claim puts the prize in his hand, so the window tells him which gun it takes the place of.
  const std::string& held = _weaponManager->SelectedName(gun->weaponType);
  for (UiText* text : window.FindAllInChildren<UiText>(Inactive::Include))
    text->SetText(ReplaceAll(text->Text(), "{Gun}", held));
}

void UiWindowManager::GrantFreeGun(WeaponData& gun) {
  gun.Unlocked = true;
  _weaponManager->SelectCurrentWeapon(gun.weaponName, gun.weaponType);  // which saves
  Preferences::SetInt(OfferKeys::kFreeGunsClaimed,
                      ToInt(Preferences::GetInt(OfferKeys::kFreeGunsClaimed) + 1.0));
}

void UiWindowManager::GunUpgradePackCheck() {
  if (!GunUpgradePackOfferWindowActive || !Remote().upgrade_pack_offer_enable) return GoOn();
  SceneObject& window = GunUpgradePackOfferWindow->Instantiate(UnderScoreParent.Get());
  GunUpgradePackOfferWindowClone = window;
  Show(window);

  const double factor = kPackFactors[OfferKeys::TakeTurn(OfferKeys::kPackPrize, CountOf(kPackFactors))];
  CurrentMoneyPrize = ToInt(factor * _weaponManager->SelectedWeapon(WeaponType::Pistol).upgradePrice);
  PartAt<UiText>(window, {kPrize, kMoneyAmount}).SetText("+" + ToText(CurrentMoneyPrize));
  PresentOffer(window, "FreeUpgradePackOfferRW", [this] { GrantUpgradePack(); });
}

// The money is saved at once; only its counter waits for the icons.
void UiWindowManager::GrantUpgradePack() {
  MoneyController& hub = *_moneyController;
  hub.Money->Value = ToInt(static_cast<double>(hub.Money->Value) + CurrentMoneyPrize);
  hub.SaveScoreValues();
  auto& flight = PartAt<UIAnimation>(*GunUpgradePackOfferWindowClone, {kPrize, kMoneyFlight});
  flight.Fly(hub.IconOf(MoneyType::Money), flight.SpawnNumber, hub, [&hub] { hub.UpdateScores(); });
  _moneyTransferSound->Play(Object());
  _successSound->Play(Object());
}

void UiWindowManager::NoOfferStarCheck() {
  if (NoStarOfferWindowActive) Show(NoStarOfferWindow);
}

void UiWindowManager::CharacterUnlockWindowOpen(int characterIndex) {
  const CharacterData& character = *_characterManager->characterDatas->characterDatas.at(characterIndex);
  SceneObject& window = CharacterUnlockWindow->Instantiate(&UICanvas03->Object());
  Show(window);
  _characterManager->PreviewHeroByIndex(characterIndex);
  PartAt<UiImage>(window, {1, 1}).sprite = character._characterImage;
  PartAt<UiText>(window, {1, 5, 1}).SetText(character._characterFullName);
  HideWeaponPreview();
}

void UiWindowManager::DisableGunShopWindow() {
  Hide(GunOfferWindowClone);
  HideWeaponPreview();
}

void UiWindowManager::HideWeaponPreview() {
  if (_unlockController->_WeaponPreview) Hide(_unlockController->_WeaponPreview->Object());
}

void UiWindowManager::GunWindowPreviewChange() {
  GunWindowSwitch = !GunWindowSwitch;
  tween::MoveLocalY(*GunWindowBottom, GunWindowSwitch ? -1200 : 0, kViewSwitchSeconds);
  tween::MoveLocalY(*GunWindowTop, GunWindowSwitch ? -575 : 0, kViewSwitchSeconds);
}
