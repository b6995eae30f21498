// HouseButton: what the card shows in each unlock mode.
#include "meta/map/HouseButton.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "meta/houses/HouseKeys.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/text/TranslatedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kPulseScale = 0.35f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kNever = std::numeric_limits<int>::max();
constexpr char kBuildTerm[] = "houses.build";
constexpr char kEnterTerm[] = "houses.enter";

}  // namespace

void HouseButton::OnEnable() {
  AnimationStart.Add(*this, &HouseButton::AnimationStartEvent);
  AnimationEnd.Add(*this, &HouseButton::AnimationEndEvent);
}

void HouseButton::OnDisable() {
  AnimationStart.Remove(*this);
  AnimationEnd.Remove(*this);
  // It will not hear a flight land that is under way now.
  AnimationEndEvent();
}

int HouseButton::UnlockLevel() const {
  const std::vector<int>& levels = Remote().meta_house_unlock_level_Converted;
  const bool listed = HouseUnlockLevelIndex >= 0 && HouseUnlockLevelIndex < CountOf(levels);
  return listed ? levels[HouseUnlockLevelIndex] : kNever;
}

bool HouseButton::HasReachedUnlockLevel() const {
  return _saveLoadManager->_OutputSceneIndexNumber >= UnlockLevel();
}

void HouseButton::CheckKeyStatusStart() {
  // Here rather than in the start step, since the map or the card before this one may ask first.
  keysRequired = Remote().GetRequiredKeyForMeta(HouseName);
  Remote().Meta_unlock_with_key ? SetUpForKeys() : SetUpForLevel();
}

void HouseButton::SetUpForKeys() {
  currentKeyCount = std::max(Preferences::GetInt(HouseKeys::KeysPutIn(HouseName)), 0);
  if (!_IsLocked) ShowKeySlots();
  if (Preferences::GetInt(HouseKeys::Defended(HouseName)) == 1) {
    Show(_BattlesCompleted);
    _AllBattlesCompleted = true;
  }
  Hide(_UnlockLevelNumberButton);
  UpdateKeyCountText();
  CheckDefendBattle();
  CheckUnlockStatus();
  CheckButtonAnimation();
}

// The saved marks can disagree with the count: the game was left while the last keys flew, or the remote
// price has changed. A full card then shows no slot, and one that wants keys at least its last.
void HouseButton::ShowKeySlots() {
  bool anyShown = false;
  for (int slot = 0; slot < CountOf(keyButtons); ++slot) {
    const bool usedUp = Preferences::GetInt(HouseKeys::KeySlotUsed(HouseName, slot)) == 1;
    const bool lastChance = !anyShown && slot == CountOf(keyButtons) - 1;
    const bool shown = !HasAllKeys() && (!usedUp || lastChance);
    keyButtons[slot]->Object().SetActive(shown);
    anyShown |= shown;
  }
}

void HouseButton::SetUpForLevel() {
  const bool waits = !HasReachedUnlockLevel() && UnlockLevel() != kNever;
  Show(_UnlockLevelNumberButton, waits);
  if (waits) {
    Hide(KeyButton);
    UnlockLevelText->SetText(ToText(UnlockLevel()));
    return;
  }
  DisableForNow |= UnlockLevel() == kNever;
  OfferHouse();
  if (DisableForNow) return;
  _LockImage->Object().SetActive(false);
  CheckDefendBattle();
  _IsLocked = false;
}

void HouseButton::OfferHouse() {
  Show(BuildButton, !DisableForNow);
  if (DisableForNow) {
    _ComingSoon->Object().SetActive(true);
    Hide(KeyButton);
    return;
  }
  CheckNotificationStatus();
  // A repaired house keeps its button, which still enters it, but there is nothing left to build.
  if (BuildCaption)
    Translate(*BuildCaption, Preferences::Has(HouseKeys::Repaired(HouseName)) ? kEnterTerm : kBuildTerm);
  LinkToScene(BuildButton->Get<UiButton>());
  HouseImage->color = kWhite;
}

void HouseButton::LinkToScene(UiButton& button) {
  button.Clicked.Clear();
  button.Clicked.Add(*this, &HouseButton::ActivateSceneLink);
}

// A house that the remote list names but the build holds no scene for refuses the tap, as a locked one does,
// rather than asking for a scene that is not there.
void HouseButton::ActivateSceneLink() {
  if (Service<Scenes>().IndexOf(_sceneName) < 0) return DeniedSound->Play(Object());
  Remote().BackToHousesPage = true;  // the house's Back leads here again
  menuController->LoadSceneByName(_sceneName);
}

void HouseButton::UpdateKeyCountText() {
  if (keyCountText) keyCountText->SetText(fmt::format("{}/{}", currentKeyCount, keysRequired));
}

void HouseButton::CheckDefendBattle() {
  _TextDefendText->SetText(HouseName + " Defend");
  const bool repaired = Preferences::Has(HouseKeys::Repaired(HouseName));
  DefendBattleButton->interactable = repaired;
  if (repaired) LinkToScene(*DefendBattleButton);
  _DefendLock->Object().SetActive(!repaired);
  Show(_UnlockObject, repaired);
}

// Hammers go into repairs alone, so a repaired house has nothing left to build with them, even while its
// battles remain or after they are won; and the badge goes once the hammers are spent.
void HouseButton::CheckNotificationStatus() {
  const bool toBuild = !_AllBattlesCompleted && !Preferences::Has(HouseKeys::Repaired(HouseName));
  Show(_Notification, toBuild && _moneyController->Hammer->Value > 0);
}

void HouseButton::CheckUnlockStatus() { HasAllKeys() ? UnlockHouse() : LockHouse(); }

void HouseButton::TintCard(Color color) {
  _Window->color = DefendBattleButton->Object().Get<UiImage>().color = color;
}

void HouseButton::LockHouse() {
  TintCard(kLockedGrey);
  if (!_IsLocked) return;
  for (const Ref<UiButton>& slot : keyButtons) slot->Object().SetActive(false);
}

void HouseButton::UnlockHouse() {
  TintCard(kWhite);
  OfferHouse();
  _LockImage->Object().SetActive(false);
  if (!_NextHouse) return;
  _NextHouse->_IsLocked = false;
  _NextHouse->CheckKeyStatusStart();
}

void HouseButton::CheckButtonAnimation() {
  StopPulses();
  const bool holdsKeys = _moneyController->Key->Value > 0;
  for (const Ref<UiButton>& slot : keyButtons) {
    slot->Object().Get<Shine>().SetEnabled(holdsKeys);
    if (!holdsKeys || !slot->Object().ActiveSelf()) continue;
    ButtonKeyAnim = tween::Scale(slot->Object(), kPulseScale, kPulseSeconds)
                        .Looped(kEndless, LoopKind::Yoyo)
                        .Named("ButtonKeyAnim");
    _pulses.push_back(ButtonKeyAnim);
  }
}

void HouseButton::StopPulses() {
  for (const Tween& pulse : std::exchange(_pulses, {})) {
    pulse.Rewind();
    pulse.Kill();
  }
}
