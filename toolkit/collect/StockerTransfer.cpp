/*
 * Moves items from one stock to another in timed flights. An accepted attempt takes an item from
 * the source at once, runs CurrentFloat towards TargetFloat and adds to the target at the end. In
 * between, neither stock counts the item, and OnFrame places a single flying object between the
 * slots the two stocks name.
 */
#include "toolkit/collect/StockerTransfer.h"

#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "toolkit/collect/Stocker.h"
#include "toolkit/values/KRV_Math.h"

void StockerTransfer::OnStart() {
  if (TargetStockerIsPlayer) LookUp(_TargetStocker, GetTagged("Player"));
  if (CurrentStockerIsPlayer) LookUp(_CurrentStocker, GetTagged("Player"));
  _flyingItem = TransferThisObject->InstantiateInactive();
}

void StockerTransfer::OnFrame() {
  if (!LerpingNow) return;
  const Ref from = _CurrentStocker->LastRemovePos;
  const Ref to = _TargetStocker->LastAddedPos;
  if (!from || !to) return;  // a stock without slots shows nothing
  _flyingItem->SetPosition(
      KRV_Math::Parabola(from->Position(), to->Position(), ParabolaHeight, CurrentFloat));
  _flyingItem->SetRotation(Slerp(from->Rotation(), to->Rotation(), CurrentFloat));
}

void StockerTransfer::PlayerEnter(Ref<SceneObject> Value) {
  InvokeRepeating("TransferStart", InvokeStartTime, InvokeRepeatTime->Value, &StockerTransfer::TransferStart);
  if (AutoTargetStockerFinder) LookUp(_TargetStocker, *Value);
  if (AutoCurrentStockerFinder) LookUp(_CurrentStocker, *Value);
}

void StockerTransfer::NewOneObjectTransfer() {
  Stocker& source = *_CurrentStocker;
  const bool bothOpen = source.StockerActive && _TargetStocker->StockerActive;
  // A repeat shorter than the flight lands here too: with a flight of 1 second and an attempt
  // every 0.25, those made in mid-flight raise NoStockMore.
  if (source._CurrentStockNumber <= 0 || _TargetStocker->IsFull() || !bothOpen || LerpingNow)
    return NoStockMore();

  source.RemoveObject();
  // At once, or a second attempt in this frame would take an item for which there may be no room.
  LerpingNow = true;
  tween::Field(*this, CurrentFloat, TargetFloat, LerpSpeed->Value).OnComplete([this] {
    TransferCompleted();
  });
  // Without a slot to start from, the transfer still completes, just unseen.
  if (!source.LastRemovePos) return;
  _flyingItem->SetActive(true);
  _flyingItem->SetPosition(source.LastRemovePos->Position());
  _flyingItem->SetRotation(source.LastRemovePos->Rotation());
}

void StockerTransfer::TransferCompleted() {
  CurrentFloat = 0;
  // Cleared before the target is told, so a listener of its events can begin the next flight.
  LerpingNow = false;
  _flyingItem->SetActive(false);
  _TargetStocker->AddedNewObject();
}

void StockerTransfer::LookUp(Ref<Stocker>& stock, const SceneObject& carrier) const {
  for (Stocker* candidate : carrier.FindAllInChildren<Stocker>()) {
    // The last match wins, and without a match the reference stays as it was.
    if (candidate->StockerId == TargetStockerId) stock = candidate;
  }
}
