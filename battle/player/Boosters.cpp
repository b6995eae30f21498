// The in-level booster buttons, and the dynamite from the press to the blast.
#include "battle/hits/Explosition.h"
#include "battle/player/DeadEyeController.h"
#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "battle/player/ThrowDynamite.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/boosters/BoosterData.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/health/KRV_Health.h"

namespace {

// A booster's kind is the first of these words that its name contains.
struct BoosterKind {
  // Compared as part of the booster's name, and in GiveBooster as the whole word, so callers there
  // must spell it exactly as in the table.
  const char* word;
  void (PlayerController::*press)(Ref<UiText>, Ref<SceneObject>, Ref<BoosterData>);
};
// The order decides when a name contains two of the words: one with both "Multi" and "Double"
// counts as "Multi".
constexpr BoosterKind kBoosterKinds[] = {
    {"Dynamite", &PlayerController::DynamiteActive}, {"Multi", &PlayerController::DeadEyeActive},
    {"Heal", &PlayerController::CheckHealParticle},  {"Infinite", &PlayerController::InfiniteBulletActive},
    {"Double", &PlayerController::DoubleGunActive},
};

// The children of a booster button, and of the dead-eye screen effect.
constexpr int kIconChild = 0;
constexpr int kCountChild = 1;
constexpr int kMarkNumberChild = 4;

constexpr Color kRed{1, 0, 0, 1};
constexpr float kRefusalSeconds = 0.3f;
constexpr float kRefusalDegrees = 3;

constexpr float kBlindThrowDistance = 10;
constexpr float kClearOfHandSeconds = 0.2f;

// One name serves to start, find and cancel the repeating check, so the three must agree.
constexpr char kWatchDeadEye[] = "CheckDeadEyeActiveAndRepeat";
constexpr float kWatchInterval = 1;
constexpr float kScreenEffectSeconds = 0.3f;

// Null when the name contains none of the words.
const BoosterKind* KindOf(const BoosterData& booster) {
  const auto* kind = std::ranges::find_if(kBoosterKinds, [&](const BoosterKind& each) {
    return booster._BoosterName.find(each.word) != std::string::npos;
  });
  return kind == std::end(kBoosterKinds) ? nullptr : kind;
}

void RemoveWhenUsedUp(SceneObject& button, const BoosterData& booster) {
  if (booster._BoosterValue <= 0) Destroy(button);
}

}  // namespace

void PlayerController::LevelStarted() {
  IsLevelStart = true;
  CheckBoosterButtonWhenLevelIsStart();
}

void PlayerController::CheckBoosterButtonWhenLevelIsStart() {
  for (const Ref<BoosterData>& booster : _SelectedBoosterDatas) {
    // Buttons of every kind go under this one parent, not just those for the multi kill.
    SceneObject& button = booster->BoosterButton->Instantiate(_DeadEyeButtonParent.Get());
    UiText& count = button.Child(kCountChild).Get<UiText>();
    count.SetText(ToText(booster->_BoosterValue));
    const BoosterKind* kind = KindOf(*booster);
    // A booster of unknown kind still gets its button and count, but a press is not connected to
    // anything here.
    if (!kind) continue;
    // The press handler receives its own count, button and booster with each click, so two buttons
    // of one kind do not mix up their stocks.
    button.Get<UiButton>().Clicked.Add(*this, kind->press, Ref{count}, Ref{button}, booster);
  }
}

// Does not check the stock, so callers must make sure that it is above zero. It saves on each use,
// which keeps a spent booster spent if the level is left early.
void PlayerController::SpendBooster(UiText& count, BoosterData& booster) {
  --booster._BoosterValue;
  count.SetText(ToText(booster._BoosterValue));
  BoosterDataSave();
}

void PlayerController::BoosterDataSave() { _BoosterDataList->SaveStocks(); }

void PlayerController::GiveBooster(std::string_view word, int amount) {
  for (const Ref<BoosterData>& booster : _BoosterDataList->_BoosterDatas) {
    const BoosterKind* kind = KindOf(*booster);
    // Only the first booster of that kind gets the amount; with none in the list, nothing is
    // given.
    if (kind && kind->word == word) return _BoosterDataList->AddStock(*booster, amount);
  }
}

void PlayerController::RefuseBooster(SceneObject& button, const std::string& message) {
  tween::PunchRotation(button, {0, 0, kRefusalDegrees}, kRefusalSeconds);
  UiImage& face = button.Get<UiImage>();
  // The tint ends on red, so the face has to be set back to white afterwards.
  tween::Tint(face, kRed, kRefusalSeconds).OnComplete([&face] { face.color = kWhite; });
  _uiWindowManager->ShowMessage(message);
}

// ---- Dynamite

void PlayerController::DynamiteActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster) {
  // While the dynamite is in hand, this flag turns away all five booster presses; ThrowDynamite
  // clears it.
  if (_DynamiteActive || booster->_BoosterValue <= 0) return;
  _weaponManager->HideGunsAndActivateDynamite(false);
  _DynamiteActive = true;
  SpendBooster(*count, *booster);
  fpsAnimController->SetBool("Dynamite", true);
  RemoveWhenUsedUp(*button, *booster);
}

void PlayerController::ThrowDynamite() {
  SceneObject& stick = _DynamiteObject->Instantiate(_weaponManager->FpsRightHand->Position(), kNoRotation);
  Collider& casing = stick.Get<Collider>();
  // The stick starts in the player's hand, so it must never collide with him. The short wait below
  // also keeps it from striking other things near the hand.
  casing.Ignore(Object().Get<Collider>());
  casing.SetEnabled(false);
  casing.Invoke("Arm", kClearOfHandSeconds, [&casing] { casing.SetEnabled(true); });

  // Zero stands for no chosen target, so a throw aimed exactly at the world's origin is treated as
  // a blind one. From a camera at (0, 2, 0) looking along z, a blind throw goes to (0, 2, 10).
  const bool aimed = ThrowPosition != Vec3{0};
  const Vec3 target = aimed ? ThrowPosition : _camera->Position() + _camera->Forward() * kBlindThrowDistance;
  fpsAnimController->SetBool("Dynamite", false);
  // A second release during the swing must not throw the next stick unasked.
  fpsAnimController->ResetTrigger("Throw");
  // The leading colons are needed, because inside this class the plain name means the method.
  stick.Get<::ThrowDynamite>().ThrowDynamiteToTarget(target);
  _throwDynamiteSound->Play(Object());
  StartRoutine(BurnFuse(stick));

  _DynamiteActive = false;
  _weaponManager->HideGunsAndActivateDynamite(true);
  // Forgets the target, so that the next throw does not go to the old place.
  ThrowPosition = Vec3{0};
}

Routine PlayerController::BurnFuse(Ref<SceneObject> stick) {
  co_await Seconds{_DynamiteBombTime};
  // The stick may be gone by the end of the wait, which is why the routine holds a Ref and tests
  // it.
  if (stick) stick->Get<Explosition>().ExplosionStart();
  // Dynamite counts as the opening shot if no bullet has been fired by the time the fuse ends,
  // even when the stick is gone.
  if (!_firstBulletFired) _eventManager->TriggerEventNone("FirstBulletFired");
}

// ---- Heal

void PlayerController::CheckHealParticle(Ref<UiText> count, Ref<SceneObject> button,
                                         Ref<BoosterData> booster) {
  if (_DynamiteActive) return;
  // Tested before anything is spent, so a press at full health costs nothing.
  if (_health->HealthAi() >= _health->Max) return RefuseBooster(*button, "Your Health is full");
  if (booster->_BoosterValue > 0) {
    SceneObject& glow = HealParticle->Instantiate(HealParticleSpawnPoint->Position(), kNoRotation);
    // The glow may have been destroyed by other means before the delay ends, so the callback tests
    // its Ref first.
    Invoke("RemoveHealEffect", _healParticleDestroyTime, [glow = Ref{glow}] {
      if (glow) Destroy(*glow);
    });
    _health->HealthIncrease(Get25PercentHealthValue());
    _health->UpdateHealthBar();
    SpendBooster(*count, *booster);
    if (booster->_BoosterValue <= 0 && _healButton) _healButton->SetInteractable(false);
  }
  // Also reached with an empty stock, so such a press heals nothing and just removes the button.
  RemoveWhenUsedUp(*button, *booster);
}

// The share is _healPercent, whatever the name says. Multiplying first matters in whole numbers:
// 25 percent of 150 gives 37, while 25 / 100 taken first would give 0.
int PlayerController::Get25PercentHealthValue() const { return _health->Max * _healPercent / 100; }

// Two counts are kept: this number, saved in the preferences, and the stock of the "Heal" booster.
// Both grow by the same amount.
void PlayerController::IncreaseHealNumber(int amount) {
  _healNumber += amount;
  Preferences::SetInt("DustvaneHealNumber", _healNumber);
  if (_healButtonText) _healButtonText->SetText(ToText(_healNumber));
  GiveBooster("Heal", amount);
}

// ---- Infinite ammunition and double pistols

void PlayerController::InfiniteBulletActive(Ref<UiText> count, Ref<SceneObject> button,
                                            Ref<BoosterData> booster) {
  // A press while the effect is already on is ignored, so it does not use up a second booster.
  if (_DynamiteActive || _InfiniteBulletActive || booster->_BoosterValue <= 0) return;
  ActivateInfiniteBullet();
  _InfiniteBulletActive = true;
  UpdateBulletText();
  SpendBooster(*count, *booster);
  RemoveWhenUsedUp(*button, *booster);
}

void PlayerController::ActivateInfiniteBullet() { _currentBulletNumber = kEndlessClip; }

void PlayerController::DoubleGunActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster) {
  if (_DynamiteActive || _DoubleGunActive || booster->_BoosterValue <= 0) return;
  ActivateDoubleGun();
  _DoubleGunActive = true;
  SpendBooster(*count, *booster);
  RemoveWhenUsedUp(*button, *booster);
}

void PlayerController::ActivateDoubleGun() {
  // Of these three weapon flags only the double pistols stay on, and they are set before the
  // weapon is activated and built in the hands.
  _pistol = false;
  _Rifle = false;  // two hands cannot hold a rifle as well
  _doublePistol = true;
  ActivatedSelectedWeapon();
  _weaponManager->CreateSelectedWeaponOnHands();
}

// ---- Multi kill

void PlayerController::DeadEyeActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster) {
  if (_DynamiteActive) return;
  const CharacterData* character = _characterManager->SelectedCharacter();
  // The refusals for a missing skill and for bonus levels come before the stock is touched, so
  // neither costs a booster.
  if (!character || !character->_deadEyeSkill) {
    return RefuseBooster(*button, "No Multi kill skill for this character !");
  }
  if (_levelProgressController->IsBonusLevel()) {
    return _uiWindowManager->ShowMessage("No multi kill in the bonus levels  !");
  }
  if (booster->_BoosterValue > 0 && !RedDeadEye) {
    // The watch may not have seen the last volley end yet.
    if (IsInvoking(kWatchDeadEye)) CheckDeadEyeActiveAndRepeat();
    // Must follow the check above, which closes the old effect and resets the old icon only while
    // this flag is still false.
    RedDeadEye = true;
    DeadEyeScreenAnimOpen();
    SpendBooster(*count, *booster);
    _DeadEyeIcon = button->Child(kIconChild).Get<UiImage>();
    // The first check runs without delay and lights the icon; later ones come once a second, so
    // the end of a volley may be noticed up to a second late.
    InvokeRepeating(kWatchDeadEye, 0, kWatchInterval, &PlayerController::CheckDeadEyeActiveAndRepeat);
    // Hidden and not destroyed, because the watch still has to restore the colour of the icon on
    // this button.
    if (booster->_BoosterValue <= 0 && IsLevelStart) Hide(button);
  }
  if (booster->_BoosterValue <= 0) _uiWindowManager->ShowMessage("No Multi kill !");
}

// Follows RedDeadEye in two steps: the first check that finds it on lights the icon, and the first
// that finds it off undoes that and stops the watch. deadEyeOnce keeps the checks in between from
// starting the pulse again.
void PlayerController::CheckDeadEyeActiveAndRepeat() {
  if (!RedDeadEye) {
    _DeadEyeIcon->color = _DeadEyeIconColor;
    // The pulse loops without end, so it has to be killed here.
    DeadEyeIconTween.Kill();
    DeadEyeScreenAnimClose();
    deadEyeOnce = false;
    CancelInvoke(kWatchDeadEye);
  } else if (!deadEyeOnce) {
    _DeadEyeIcon->color = kRed;
    DeadEyeIconTween = tween::ScaleFrom(_DeadEyeIcon->Object(), 0.55f, 0.61f, 0.5f)
                           .Eased(Ease::Linear)
                           .Looped(kEndless, LoopKind::Yoyo);
    deadEyeOnce = true;
  }
}

void PlayerController::DeadEyeScreenAnimOpen() {
  SceneObject& effect = _DeadEyeScreenEffect->Instantiate(&_uiWindowManager->UICanvas03->Object());
  _deadEyeScreenEffectTemp = effect;
  tween::ScaleFrom(effect, 2, 1, kScreenEffectSeconds).Eased(Ease::Linear);
  MarkNumberText = effect.Child(kMarkNumberChild).Get<UiText>();
}

void PlayerController::DeadEyeScreenAnimClose() {
  if (!_deadEyeScreenEffectTemp) return;
  SceneObject& effect = *_deadEyeScreenEffectTemp;
  // The callback holds this effect itself and not the member, since a new press can put the next
  // effect there while the old one is still animating.
  tween::ScaleFrom(effect, 1, 4, kScreenEffectSeconds).Eased(Ease::Linear).OnComplete([&effect] {
    Destroy(effect);
  });
}

int PlayerController::CalculateMarkNumber() const {
  // With a MaxMark of 6 and 2 marks used, 4 are left.
  return _deadEyeController->MaxMark - _deadEyeController->currentMarkTime;
}

// Works like IncreaseHealNumber: the saved number and the "Multi" booster's stock grow together,
// and the label is updated only if there is one.
void PlayerController::IncreaseDeadEye(int amount) {
  _DeadEyeNumber += amount;
  Preferences::SetInt("DustvaneDeadEyeNumber", _DeadEyeNumber);
  if (_DeadEyeButtonNumberText) _DeadEyeButtonNumberText->SetText(ToText(_DeadEyeNumber));
  GiveBooster("Multi", amount);
}
