/*
 * Handles a hat purchase up to the confirm click, turns down one that costs too much, and dresses
 * two figures. BuySkin and EquipSkin only prepare the confirm; the button they are given then does
 * the buying and equipping. A refusal flashes the buy image with two tweens in a row, during which
 * OnceColor holds off another flash. Two lists record the hats on the figures, so that the old
 * ones can be taken off first.
 */
#include "loadout/hats/PlayerPreview.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/hats/PlayerPreviewButton.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr Color kRefusedColor{1, 0, 0, 1};
constexpr float kFlashInSeconds = 0.2f;
constexpr float kFlashOutSeconds = 0.1f;

// Returns its click, emptied for the action to confirm.
Event<>& OpenConfirm(PlayerPreviewButton& button) {
  Show(button._Confirm->Object());
  button._Confirm->Clicked.Clear();
  return button._Confirm->Clicked;
}

}  // namespace

void PlayerPreview::OnWake() {
  if (Hats) Hats->InAwake();
}

void PlayerPreview::PreviewHat(const PlayerPreviewData& item) {
  ClearPreviewHats();
  CurrentPreviewHats.push_back(item.PutOn(*HatPreviewParent));
}

bool PlayerPreview::CanAfford(const PlayerPreviewData& item) const { return _money->Value >= item._price; }

void PlayerPreview::BuySkin(int /*code*/, const PlayerPreviewData& item, PlayerPreviewButton& button,
                            UiImage& buyImage) {
  // An item that is too dear never gets as far as the confirm.
  if (!CanAfford(item)) return Refuse(item, buyImage);
  OpenConfirm(button).Add(button, [&button] {
    button.BuyThisItem();
    // The purchase flag is read after the attempt, so a hat that was not bought is not equipped.
    if (button.Data->_purchase) button.EquipSkinMakeIt();
  });
}

void PlayerPreview::EquipSkin(int /*code*/, const PlayerPreviewData& /*item*/, PlayerPreviewButton& button) {
  OpenConfirm(button).Add(button, &PlayerPreviewButton::EquipSkinMakeIt);
}

void PlayerPreview::Refuse(const PlayerPreviewData& item, UiImage& buyImage) {
  if (_uiWindowManager->NoStarOfferWindowActive) {
    _uiWindowManager->NoOfferStarCheck();
  } else {
    Show(NotEnoughMoney);
  }
  _notEnoughStarSound->Play(Object());
  unlockController->moneyController->_OstraAnalytics->TrackResource(false, "Star", item._price, "Other",
                                                                    item._title, kFlowOther);
  // Each refusal has its sound and report, but only one flash runs at a time. A second would
  // replace CurrentBuyImage, and the first image would not be turned back to white.
  if (OnceColor) return;
  OnceColor = true;
  CurrentBuyImage = buyImage;
  tween::Tint(buyImage, kRefusedColor, kFlashInSeconds).OwnedBy(*this).OnComplete([this] {
    RevertNormalColorToBuyButton();
  });
}

void PlayerPreview::RevertNormalColorToBuyButton() {
  tween::Tint(*CurrentBuyImage, kWhite, kFlashOutSeconds).OwnedBy(*this).OnComplete([this] {
    // The guard opens only when the image is white again, about 0.3 seconds after the refusal: 0.2
    // in and 0.1 out.
    OnceColor = false;
  });
}

void PlayerPreview::DecreaseMoney(const PlayerPreviewData& item) {
  scoreUpdater->UpdateText();
  unlockController->moneyController->_OstraAnalytics->TrackResource(false, "Star", item._price,
                                                                    item.TypeName(), item._title, kFlowOther);
}

void PlayerPreview::SelectHat() {
  // Both figures are cleared before the search, so with no hat worn they end up bareheaded.
  ClearPreviewHats();
  ClearPlayerHats();
  const PlayerPreviewData* worn = WornAmong(Hats->_Datas);
  if (!worn) return;
  CurrentPlayerHats.push_back(worn->PutOn(*HatPlayerParent));
  // PreviewHat clears its list once more, which is empty by now; the clearing above is still
  // needed for the case without a hat.
  PreviewHat(*worn);
}

void PlayerPreview::ClearPreviewHats() { TakeOff(CurrentPreviewHats); }

void PlayerPreview::ClearPlayerHats() { TakeOff(CurrentPlayerHats); }
