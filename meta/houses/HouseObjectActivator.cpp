/*
 * Spends hammers one at a time on a broken object and restores its progress when the scene opens.
 * A tap enters CheckHammerAndActivate, which raises the count, lets the house recount, launches
 * one hammer icon, then pays and saves. The launch raises a static event at which each enabled
 * activator hides its tap target; the landing raises the counterpart, checks for completion and,
 * while a finger is held, sends the next hammer. The house's counts depend on OnWake having
 * entered the object in its list.
 */
#include "meta/houses/HouseObjectActivator.h"

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/houses/Refusal.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/math/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr Vec3 kShakeStrength{0.1f};
constexpr float kRefusalShakeSeconds = 0.5f;
constexpr float kFlashSeconds = 0.2f;  // each way
constexpr float kBlowShakeSeconds = 0.3f;
constexpr float kFillSeconds = 0.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

namespace House {

void HouseObjectActivator::OnWake() {
  _moneyController = GetTagged("LevelPrefab").FindInChildren<MoneyController>();
  _houseController = GetInScene<HouseController>();
  // Comes before the early return below, so that an object without any progress still counts
  // towards the house's total.
  _houseController->HouseObjectActivators.push_back(*this);
  NotEnoughHammerWindow = _houseController->NotEnoughHammerWindow;

  const std::string& house = _houseController->HouseName;
  // Without a saved count no hammer has been spent here, so the count stays 0 and the object keeps
  // the look it has in the scene.
  if (!Preferences::Has(HouseKeys::HammersSpent(house, _ObjectName))) return;
  const bool repaired = Preferences::GetInt(HouseKeys::ObjectRepaired(house, _ObjectName)) == 1;
  const int spent = Preferences::GetInt(HouseKeys::HammersSpent(house, _ObjectName));
  // A repaired object stays full even if its requirement has grown: 5 saved against 8 now required
  // gives 8. One still under repair is held to the range, so 7 saved against 5 gives 5 and counts
  // as completed below.
  CurrentHammerCount = repaired ? _HammerRequired : std::clamp(spent, 0, _HammerRequired);
  FillBar->SetFillAmount(Progress());
  // Also when the player left while the last hammer was in the air.
  Completed = IsFull();
  if (!Completed) return;
  // The repaired look appears at once, without the growth, sound and particles of Complete, and
  // OnCompleted is not raised again.
  ShowRepaired();
  CloseObjectSuccess();
}

void HouseObjectActivator::OnEnable() {
  OnHouseObjectActivatorHammerAnimStart.Add(*this, &HouseObjectActivator::ColliderDisable);
  OnHouseObjectActivatorHammerAnimCompleted.Add(*this, &HouseObjectActivator::ColliderEnable);
}

void HouseObjectActivator::OnStart() {
  SetStats();
  // The resting scale, to which DoShakeReturnStartPosition goes back after a refused tap.
  startScale = RootScaleAnimation->LocalScale();
  _playerController = FindInScene<PlayerController>();
}

// The events are static and outlive the object, so its handlers have to be taken off here.
void HouseObjectActivator::OnDisable() {
  OnHouseObjectActivatorHammerAnimStart.Remove(*this);
  OnHouseObjectActivatorHammerAnimCompleted.Remove(*this);
}

// 3 of 5 hammers give 0.6. _HammerRequired must be above 0.
float HouseObjectActivator::Progress() const {
  return static_cast<float>(CurrentHammerCount) / static_cast<float>(_HammerRequired);
}

void HouseObjectActivator::SetStats() {
  CurrentHammerText->SetText(ToText(CurrentHammerCount));
  RequiredHammerText->SetText(ToText(_HammerRequired));
}

void HouseObjectActivator::CheckHammerAndActivate() {
  if (_moneyController->Hammer->Value < 1 || Completed) return Refuse();
  // Raised before the next two calls, because the bar, the text and the house's total are all read
  // from it.
  ++CurrentHammerCount;
  ShowHammerBlow();
  // With the last hammer of the house this already marks it as repaired and shows what comes next,
  // while the icon is still flying.
  _houseController->ReturnCompletedCurrentHammer();
  SendHammer();

  --_moneyController->Hammer->Value;
  _playerController->ostraAnalytics->TrackResource(false, "Hammer", 1, kHouseItem, _ObjectName, kFlowOther);
  _moneyController->SaveScoreValues();
  // Together with the payment, or leaving before the hammer lands would lose it.
  Save();
}

void HouseObjectActivator::Refuse() {
  NotEnoughHammer();
  Show(NotEnoughHammerWindow);
  _NotEnoughSound->Play(Object());
  tween::ShakeScale(*RootScaleAnimation, kShakeStrength, kRefusalShakeSeconds)
      .OwnedBy(*this)
      .OnComplete([this] { DoShakeReturnStartPosition(); });
  // Red after 0.2 seconds and yellow again after another 0.2. Retint first stops a flash from an
  // earlier tap, which would otherwise pull at the same color.
  Retint(*Background, kRefusalRed, kFlashSeconds).OwnedBy(*this).OnComplete([this] {
    tween::Tint(*Background, kWaitingYellow, kFlashSeconds);
  });
}

void HouseObjectActivator::DoShakeReturnStartPosition() { RootScaleAnimation->SetLocalScale(startScale); }

void HouseObjectActivator::ShowHammerBlow() {
  tapTween->Restart();
  // A fill still running from the last blow would go on pulling the bar towards its older value.
  tween::KillAll(*FillBar);
  tween::FillTo(*FillBar, Progress(), kFillSeconds);
  tween::ShakeScale(*RootScaleAnimation, kShakeStrength, kBlowShakeSeconds);
  SetStats();
  HapticFeedback->Play();
  _HammerSound->Play(Object());
}

Vec2 HouseObjectActivator::WorldToScreenPosition(Vec3 worldPosition) const {
  return Ref { Camera::Main() } -> WorldToScreen(worldPosition);
}

void HouseObjectActivator::SendHammer() {
  // Made for the first hammer and moved for each later one, since the flight takes a scene object
  // as its target.
  if (!_ScreenPosition) _ScreenPosition = CreateObject("ScreenPosition");
  const Vec2 onCanvas = Service<Interface>().ScreenToCanvas(WorldToScreenPosition(Object().Position()));
  _ScreenPosition->SetPosition({onCanvas, 0});

  UIAnimation& flight = *_moneyController->UIAnimationHammerFromUi;
  // The objects share this one flight, so the handlers of the object tapped before must go, or it
  // would take this landing for its own.
  flight.StartAnimation.Clear();
  flight.StartAnimation.Add(*this, &HouseObjectActivator::HammerAnimStart);
  flight.CompletedTransfer.Clear();
  flight.CompletedTransfer.Add(*this, &HouseObjectActivator::HammerAnimCompleted);
  flight.CompletedTransfer.Add(*this, &HouseObjectActivator::CheckCompleted);
  _moneyController->ScoreHammerUpdateWithAnimation(*_ScreenPosition, 1, 1);
}

void HouseObjectActivator::HammerAnimStart() { OnHouseObjectActivatorHammerAnimStart(*this); }

void HouseObjectActivator::HammerAnimCompleted() {
  OnHouseObjectActivatorHammerAnimCompleted(*this);
  // A held finger goes on until the object is full. When the hammers run out, the call ends in
  // Refuse, which launches nothing, and so the chain stops.
  if (_holding && !IsFull()) CheckHammerAndActivate();
}

void HouseObjectActivator::ColliderDisable(Ref<HouseObjectActivator>) {
  Hide(TriggerCollider);
  Hide(_houseController->CameraLock);
}

void HouseObjectActivator::ColliderEnable(Ref<HouseObjectActivator>) {
  // Another object's landing must not give a repaired one its tap target back.
  Show(TriggerCollider, !Completed);
  Show(_houseController->CameraLock);
}

void HouseObjectActivator::CheckCompleted() {
  if (IsFull() && !Completed) Complete();
  Save();
}

void HouseObjectActivator::Complete() {
  // The landing has just shown the target again, as Completed was still false then.
  Hide(TriggerCollider);
  ShowRepaired();
  // Read before the scale is set to 0, so that the object grows back to the size it has in the
  // scene.
  const Vec3 size = _activateThisObject->LocalScale();
  _activateThisObject->SetLocalScale(0);
  tween::Scale(*_activateThisObject, size, kGrowSeconds).Eased(Ease::OutBack);
  Completed = true;
  tween::KillAll(*RootScaleAnimation);
  // The object is switched off only at the end of the shrinking, which would not be seen
  // otherwise.
  tween::Scale(*RootScaleAnimation, 0, kShrinkSeconds).Eased(Ease::InBack).OwnedBy(*this).OnComplete([this] {
    CloseObjectSuccess();
  });
  OnCompleted();
  _holding = false;
  _CompletedSound->Play(*_activateThisObject);
  HapticFeedbackCompleted->Play();
  Show(_particleEffect);
  Show(_houseController->CameraLock);
}

// Serves a fresh repair and a restored one alike, so the objects that wait for this one also
// appear on later visits.
void HouseObjectActivator::ShowRepaired() {
  Show(_activateThisObject);
  Hide(_BrokenThisObject);
  for (const Ref<HouseObjectActivator>& child : _ChildObject) Show(child->ActivateThisObject);
}

void HouseObjectActivator::CloseObjectSuccess() { Object().SetActive(false); }

void HouseObjectActivator::Save() const {
  const std::string& house = _houseController->HouseName;
  Preferences::SetInt(HouseKeys::HammersSpent(house, _ObjectName), CurrentHammerCount);
  // At the tap of the last hammer this still writes 0 beside a full count. OnWake goes by the
  // count and completes such an object.
  Preferences::SetInt(HouseKeys::ObjectRepaired(house, _ObjectName), Completed);
}

}  // namespace House
