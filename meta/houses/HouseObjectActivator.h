// One repairable object of a house. It takes one hammer for each tap, and swaps its broken look for the
// repaired one when it has had enough.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class FeedbackPlayer;
class HouseController;
class KRV_AudioEvent;
class MoneyController;
class PlayerController;
class TweenPlayer;
class UiImage;
class UiText;

namespace House {

class HouseObjectActivator : public Component {
 public:
  // No object takes a tap between these two, so that one hammer flies at a time.
  static inline Event<Ref<HouseObjectActivator>> OnHouseObjectActivatorHammerAnimStart;
  static inline Event<Ref<HouseObjectActivator>> OnHouseObjectActivatorHammerAnimCompleted;

  // A tap.
  void CheckHammerAndActivate();
  // While a finger is held, each hammer that lands sends the next.
  void FingerHolding(bool value) { _holding = value; }

  void HammerAnimStart();
  void HammerAnimCompleted();
  void CheckCompleted();
  void ColliderDisable(Ref<HouseObjectActivator> activator);
  void ColliderEnable(Ref<HouseObjectActivator> activator);
  void SetStats();
  Vec2 WorldToScreenPosition(Vec3 worldPosition) const;
  void CloseObjectSuccess();
  void DoShakeReturnStartPosition();

  Ref<SceneObject> _activateThisObject;  // the repaired look
  Ref<SceneObject> _BrokenThisObject;    // may be unset
  std::string _ObjectName;               // in its preference keys and in analytics
  int _HammerRequired = 5;
  // Those that wait for this one, and what of this one shows when its own wait is over.
  std::vector<Ref<HouseObjectActivator>> _ChildObject;
  Ref<SceneObject> ActivateThisObject;
  Ref<TweenPlayer> tapTween;
  Ref<SceneObject> RootScaleAnimation;  // shakes, and in the end shrinks away
  Ref<UiImage> FillBar;
  Ref<UiImage> Background;
  Ref<SceneObject> TriggerCollider;  // the tap target
  Ref<UiText> CurrentHammerText, RequiredHammerText;
  Ref<KRV_AudioEvent> _HammerSound, _CompletedSound, _NotEnoughSound;
  Ref<FeedbackPlayer> HapticFeedback, HapticFeedbackCompleted;
  Ref<SceneObject> _particleEffect;
  Event<> OnCompleted;
  Event<> NotEnoughHammer;

  Ref<SceneObject> NotEnoughHammerWindow;
  Ref<MoneyController> _moneyController;
  Ref<HouseController> _houseController;
  Vec3 startScale{1};
  Ref<SceneObject> _ScreenPosition;  // where the hammers fly to
  int CurrentHammerCount = 0;
  bool Completed = false;
  bool _holding = false;
  Ref<PlayerController> _playerController;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  bool IsFull() const { return CurrentHammerCount >= _HammerRequired; }
  float Progress() const;
  void Refuse();
  void ShowHammerBlow();
  void SendHammer();
  void Complete();
  void ShowRepaired();
  void Save() const;
};

}  // namespace House

using House::HouseObjectActivator;
