/*
 * Keeps a count of items that grows only while it is below a shared limit, and mirrors it in
 * texts, events and a row of slots. Adding and removing change the count first, then tell the
 * texts and listeners, and take or free a slot last. StockActive marks a slot as taken, while what
 * is seen follows the count alone.
 */
#include "toolkit/collect/Stocker.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiText.h"

void Stocker::OnStart() {
  UpdateText();
  // Set before the first item is added, so an empty stock already has a place for an arrival.
  if (!StockObjects.empty()) LastAddedPos = StockObjects.front()->Object();
  StartStock(_StartStockNumber);
}

void Stocker::AddedNewObject() {
  if (IsFull()) return;
  ++_CurrentStockNumber;
  UpdateText();
  AddedEvent(static_cast<float>(_CurrentStockNumber));
  if (_CurrentStockNumber == _MaxStockLimit->Value) ReachMaximum();
  TakeSlot();
}

void Stocker::RemoveObject() {
  if (_CurrentStockNumber > 0) {
    --_CurrentStockNumber;
    UpdateText();
    RemovedEvent(static_cast<float>(_CurrentStockNumber));
    StockVisibilityFix();
  }
  if (_CurrentStockNumber == 0) ReachMinumum();
  // Items beyond the row hold no slot: with 5 slots and 7 items, dropping to 6 and 5 frees
  // nothing, and dropping to 4 frees the fifth.
  if (_CurrentStockNumber < CountOf(StockObjects)) FreeSlot();
}

void Stocker::StartStock(int StockNumber) {
  for (int i = 0; i < StockNumber; ++i) AddedNewObject();
  UpdateText();
}

void Stocker::RemoveFromStock(int Value) {
  for (int i = 0; i < Value; ++i) RemoveObject();
  UpdateText();
}

void Stocker::OneTranferCompleted() {
  Show(CurrentObjectTransferNow);
  StockVisibilityFix();
}

void Stocker::StockVisibilityFix() {
  for (int i = 0; i < CountOf(StockObjects); ++i)
    StockObjects[i]->Object().SetActive(i < _CurrentStockNumber);
}

void Stocker::UpdateText() {
  for (const Ref<UiText>& text : {CurrentTextGUI, CurrentText}) {
    if (text) text->SetText(ToText(_CurrentStockNumber));
  }
  for (const Ref<UiText>& text : {LimitTextGUI, LimitText}) {
    if (text) text->SetText(ToText(_MaxStockLimit->Value));
  }
}

void Stocker::TakeSlot() {
  const auto slot = std::ranges::find_if(StockObjects, [](const auto& each) { return !each->StockActive; });
  if (slot == StockObjects.end()) return;
  (*slot)->StockActive = true;
  if (slot + 1 != StockObjects.end()) LastAddedPos = slot[1]->Object();
  StartRoutine(ShowLater());
  CurrentObjectTransferNow = (*slot)->Object();
}

void Stocker::FreeSlot() {
  // Searches from the back, so that slots empty in the reverse of the order they fill.
  const auto slot = std::find_if(StockObjects.rbegin(), StockObjects.rend(),
                                 [](const auto& each) { return each->StockActive; });
  if (slot == StockObjects.rend()) return;
  (*slot)->StockActive = false;
  LastRemovePos = (*slot)->Object();
  LastRemovePos->SetActive(false);
}

Routine Stocker::ShowLater() {
  co_await Seconds{DelayActivated};
  StockVisibilityFix();
}
