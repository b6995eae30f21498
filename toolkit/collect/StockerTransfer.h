// Flies one item at a time from one stock to another while the player stands in a zone.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

class ObjectTemplate;
class Stocker;

class StockerTransfer : public Component {
 public:
  Ref<Stocker> _CurrentStocker;  // items leave this one
  Ref<Stocker> _TargetStocker;
  // A stock can be looked up by `TargetStockerId`: on whoever enters, or on the player at the start.
  bool AutoTargetStockerFinder = false;
  bool AutoCurrentStockerFinder = false;
  bool TargetStockerIsPlayer = false;
  bool CurrentStockerIsPlayer = false;
  std::string TargetStockerId;

  Ref<ObjectTemplate> TransferThisObject;  // one copy of it does all the flying
  float InvokeStartTime = 0;
  Ref<KRVFloatVariables> LerpSpeed;  // a flight's seconds
  Ref<KRVFloatVariables> InvokeRepeatTime;
  float ParabolaHeight = 2;
  float CurrentFloat = 0;
  float TargetFloat = 1;
  bool LerpingNow = false;
  Event<> OneTransfer;
  Event<> NoStockMore;  // an attempt was refused, for whatever reason

  void PlayerEnter(Ref<SceneObject> Value);
  void PlayerExit() { CancelAllInvokes(); }
  void TransferStart() { NewOneObjectTransfer(); }
  void NewOneObjectTransfer();
  void TransferCompleted();
  // Takes effect at the next entry.
  void SetInvokeRepeatTime(float Value) { InvokeRepeatTime->Value = Value; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void LookUp(Ref<Stocker>& stock, const SceneObject& carrier) const;

  Ref<SceneObject> _flyingItem;
};
