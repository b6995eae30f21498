// A stock of items with a limit, shown as a row of slot objects.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"
#include "toolkit/values/TypedEvents.h"

class UiText;

// Marks one slot.
class StockChecker : public Component {
 public:
  bool StockActive = false;  // taken
};

class Stocker : public Component {
 public:
  int _CurrentStockNumber = 0;
  int _StartStockNumber = 0;
  Ref<KRVIntVariables> _MaxStockLimit;
  std::string StockerId;
  float DelayActivated = 0;                     // seconds until an added item shows
  std::vector<Ref<StockChecker>> StockObjects;  // in the order they fill
  bool StockerActive = true;                    // transfers may use it
  // Any may be left unset.
  Ref<UiText> CurrentTextGUI, CurrentText, LimitTextGUI, LimitText;
  KRVEventFloat AddedEvent, RemovedEvent;  // with the new count
  Event<> ReachMaximum, ReachMinumum;
  Ref<SceneObject> LastRemovePos;
  Ref<SceneObject> LastAddedPos;              // the slot that the next item goes to
  Ref<SceneObject> CurrentObjectTransferNow;  // the slot taken last

  bool IsFull() const { return _CurrentStockNumber >= _MaxStockLimit->Value; }
  void AddedNewObject();
  void RemoveObject();
  void StartStock(int StockNumber);
  void RemoveFromStock(int Value);
  void RemoveAllStockAndReset() { RemoveFromStock(_MaxStockLimit->Value); }
  void OneTranferCompleted();
  // Shows as many slots as there are items.
  void StockVisibilityFix();
  void UpdateText();

 private:
  void OnStart() override;
  void TakeSlot();
  void FreeSlot();
  Routine ShowLater();
};
