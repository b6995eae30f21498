// A house's card in the menu. The remote settings choose how it opens: when the player reaches its level, or
// when he has put enough keys into it, which in turn lets the next card take keys.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Tween.h"

class FeedbackPlayer;
class KRV_AudioEvent;
class MenuController;
class MoneyController;
class OstraAnalytics;
class SaveLoadManager;
class UiButton;
class UiImage;
class UiText;

class HouseButton : public Component {
 public:
  // The key slots of every card are frozen between these two. The first gives the slot that was tapped.
  static inline Event<Ref<SceneObject>> AnimationStart;
  static inline Event<> AnimationEnd;
  // After a tap on a key slot.
  static inline Event<> KeyStatusCheck;

  // The look of the card (HouseButton.cpp).

  // Sets the whole card up anew.
  void CheckKeyStatusStart();
  void UpdateKeyCountText();
  void CheckDefendBattle();
  void CheckUnlockStatus();
  void CheckButtonAnimation();
  void CheckNotificationStatus();
  void UnlockHouse();
  void LockHouse();
  // Enters the house.
  void ActivateSceneLink();

  // A house that the remote list leaves out is never reached.
  int UnlockLevel() const;
  bool HasReachedUnlockLevel() const;
  bool HasAllKeys() const { return currentKeyCount >= keysRequired; }

  // A tap on a key slot, and the flight that follows (HouseButtonKeys.cpp).

  void CollectKey(Ref<SceneObject> keyButton);
  // The keys that a tap spends.
  int GetKeyNumber() const;
  void NoEnoughKey();
  void NoKeyReturn();
  void KeyAnimationCompleted();
  void KeyAnimationArriveAndShakeAnimStart();
  void ShakeAnimComplete();
  void ShakeAnimComplete2();
  void CheckForUnlock();
  void AnimationStartEvent(Ref<SceneObject> ClickedButton);
  void AnimationEndEvent();

  std::string HouseName;
  std::string _sceneName;
  int HouseUnlockLevelIndex = 0;  // its place in the remote list of unlock levels
  bool DisableForNow = true;      // coming soon
  Ref<HouseButton> _NextHouse;    // may be unset
  Event<> KeysSettled;            // the card shows all that the last tap brought about

  Ref<MenuController> menuController;
  Ref<MoneyController> _moneyController;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<OstraAnalytics> _ostraAnalytics;

  Ref<UiImage> _Window, HouseImage, _LockImage;
  Ref<UiText> _ComingSoon;
  Ref<SceneObject> BuildButton;
  Ref<UiText> BuildCaption;  // the build button's word, which says "enter" once nothing is left to build
  Ref<SceneObject> _Notification;  // there are hammers to spend
  Ref<SceneObject> _UnlockLevelNumberButton;
  Ref<UiText> UnlockLevelText;
  Ref<SceneObject> KeyButton;  // holds the slots
  std::vector<Ref<UiButton>> keyButtons;
  Ref<UiText> keyCountText;  // may be unset
  Ref<UiButton> DefendBattleButton;
  Ref<UiText> _TextDefendText;
  Ref<UiImage> _DefendLock;
  Ref<SceneObject> _UnlockObject;  // the house is repaired
  Ref<SceneObject> _BattlesCompleted;
  Ref<KRV_AudioEvent> DeniedSound, UnlockHouseSound, StartTransferSound;
  Ref<FeedbackPlayer> UnlockHouseFeedback;

  int keysRequired = 3;
  int currentKeyCount = 0;
  bool _IsLocked = true;         // it takes no keys yet
  Ref<SceneObject> _CurrentKey;  // the slot of the last tap
  bool KeyMoving = false;
  bool _AllBattlesCompleted = false;
  Tween ButtonKeyAnim;  // the last of the slots' pulses

 private:
  void OnEnable() override;
  void OnStart() override { CheckKeyStatusStart(); }
  void OnDisable() override;

  void SetUpForKeys();
  void SetUpForLevel();
  void ShowKeySlots();
  void OfferHouse();
  void TintCard(Color color);
  void LinkToScene(UiButton& button);
  void StopPulses();

  void SpendKeys(SceneObject& slot);
  void SaveKeyCount() const;

  std::vector<Tween> _pulses;
};
