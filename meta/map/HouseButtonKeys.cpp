// HouseButton: putting keys into the card.
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/houses/HouseKeys.h"
#include "meta/houses/Refusal.h"
#include "meta/map/HouseButton.h"
#include "meta/quests/DailyQuestManager.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr Color kOpenedGreen{0, 1, 0, 1};
constexpr float kTintSeconds = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kRefusalShake{5, 5, 0};
constexpr Vec3 kOpeningShake{3, 3, 0};
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

// A slot that is used up is inactive and a full card takes nothing more, so such taps end here
// without a refusal. Another tap while keys still fly is refused just as an empty purse is.
// KeyStatusCheck goes out after a refusal as well as after a payment.
void HouseButton::CollectKey(Ref<SceneObject> keyButton) {
  if (!keyButton || !keyButton->ActiveSelf() || HasAllKeys()) return;
  _CurrentKey = keyButton;
  if (_moneyController->Key->Value <= 0 || KeyMoving) {
    NoEnoughKey();
  } else {
    SpendKeys(*keyButton);
  }
  KeyStatusCheck();
}

// One tap pays as much as it can: with 5 keys held, 3 required and 1 already put in, min(5, 2)
// gives 2. CollectKey has ruled out an empty purse and a full card, so the result is at least 1.
int HouseButton::GetKeyNumber() const {
  return std::min(_moneyController->Key->Value, keysRequired - currentKeyCount);
}

void HouseButton::NoEnoughKey() {
  Retint(_CurrentKey->Get<UiImage>(), kRefusalRed, kTintSeconds).OwnedBy(*this).OnComplete([this] {
    NoKeyReturn();
  });
  tween::ShakePosition(*_CurrentKey, kRefusalShake, kShakeSeconds);
  DeniedSound->Play(Object());
  Show(_moneyController->KeyNotEnough);
}

void HouseButton::NoKeyReturn() { tween::Tint(_CurrentKey->Get<UiImage>(), kWaitingYellow, kTintSeconds); }

void HouseButton::SpendKeys(SceneObject& slot) {
  MoneyController& hub = *_moneyController;
  AnimationStart(slot);
  // Taken before the count and the purse change, since the result depends on both.
  const int keys = GetKeyNumber();
  Log::Info("Key Number: {}", keys);
  currentKeyCount += keys;

  hub.ScoreKeyUpdateWithAnimation(slot, keys, keys);
  Event<>& landed = hub.UIAnimationKeyFromUi->CompletedTransfer;
  // The transfer belongs to the shared hub, so the handlers of an earlier tap, perhaps on another
  // card, must go or they would run again when this flight lands.
  landed.Clear();
  landed.Add(*this, &HouseButton::KeyAnimationCompleted);
  if (HasAllKeys()) {
    landed.Add(*this, &HouseButton::KeyAnimationArriveAndShakeAnimStart);
    // The trailing blank is part of the quest's kind.
    if (auto* quests = FindInScene<DailyQuestManager>()) quests->IncreaseQuest("UnlockBaseHouseQuest ");
    slot.Get<UiButton>().interactable = false;
    UnlockHouseFeedback->Play();
  }

  StartTransferSound->Play(Object());
  UpdateKeyCountText();
  hub.Key->Value -= keys;
  _ostraAnalytics->TrackResource(false, "Key", static_cast<float>(keys), kHouseItem, HouseName,
                                 kFlowProgression);
  hub.UpdateScores();
  hub.SaveScoreValues();
  // The count is saved while the keys still fly, but the slot marks wait for CheckForUnlock.
  SaveKeyCount();
  CheckButtonAnimation();
}

void HouseButton::SaveKeyCount() const {
  Preferences::SetInt(HouseKeys::KeysPutIn(HouseName), currentKeyCount);
}

void HouseButton::AnimationStartEvent(Ref<SceneObject> ClickedButton) {
  KeyMoving = true;
  for (const Ref<UiButton>& slot : keyButtons) {
    // Every listening card runs this. On the cards that were not tapped no slot matches, so all of
    // theirs freeze.
    if (&slot->Object() != ClickedButton.Get()) slot->SetEnabled(false);
  }
}

void HouseButton::AnimationEndEvent() {
  KeyMoving = false;
  for (const Ref<UiButton>& slot : keyButtons) {
    if (slot) slot->SetEnabled(true);
  }
}

void HouseButton::KeyAnimationCompleted() {
  AnimationEnd();
  // A part payment is settled once it lands. A full card has yet to shake, shrink and unlock, so
  // CheckForUnlock raises KeysSettled at the end of that chain instead.
  if (!HasAllKeys()) KeysSettled();
}

void HouseButton::KeyAnimationArriveAndShakeAnimStart() {
  if (!_CurrentKey) return;
  tween::ShakePosition(*_CurrentKey, kOpeningShake, kShakeSeconds).OwnedBy(*this).OnComplete([this] {
    ShakeAnimComplete();
  });
  Retint(_CurrentKey->Get<UiImage>(), kOpenedGreen, kTintSeconds);
  UnlockHouseSound->Play(Object());
}

void HouseButton::ShakeAnimComplete() {
  // The endless pulse drives the slot's scale too and would fight the shrink to 0.
  StopPulses();
  tween::Scale(*_CurrentKey, 0, kShrinkSeconds).Eased(Ease::InBack).OwnedBy(*this).OnComplete([this] {
    ShakeAnimComplete2();
  });
}

void HouseButton::ShakeAnimComplete2() {
  Hide(_CurrentKey);
  CheckForUnlock();
}

void HouseButton::CheckForUnlock() {
  if (HasAllKeys()) {
    UnlockHouse();
    ShowKeySlots();  // the slots that were not needed go, as they would at the next look
  }
  // The marks are read off what is visible, so the hiding has to come first: on a full card
  // ShowKeySlots has just hidden each slot, and each is saved as 1.
  for (int slot = 0; slot < CountOf(keyButtons); ++slot) {
    Preferences::SetInt(HouseKeys::KeySlotUsed(HouseName, slot), !keyButtons[slot]->Object().ActiveSelf());
  }
  SaveKeyCount();
  KeysSettled();
}
