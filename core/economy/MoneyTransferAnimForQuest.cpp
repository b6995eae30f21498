/*
 * Keeps a list of the amounts still in flight and pays them through the money controller,
 * reporting each to analytics. The end of a flight and the component's own interruptions all lead
 * to the same `Credit`, so whichever comes first pays.
 */
#include "core/economy/MoneyTransferAnimForQuest.h"

#include <utility>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "platform/scene/Find.h"

namespace {

MoneyType CurrencyOf(int type) {
  return type == MoneyTransferAnimForQuest::kMoney ? MoneyType::Money : MoneyType::Star;
}

}  // namespace

void MoneyTransferAnimForQuest::OnStart() {
  moneyController = FindInScene<MoneyController>();
  playerController = FindInScene<PlayerController>();
}

void MoneyTransferAnimForQuest::TransferMoney(int value) {
  // Any other type is dropped here, since `CurrencyOf` would take it for stars.
  if (type != kMoney && type != kStar) return;
  _uiAnimation->TargetPointToGo = moneyController->IconOf(CurrencyOf(type));
  _uiAnimation->CreateImage();
  _owed.push_back(value);
  _uiAnimation->CompletedTransfer.Add(*this, [this] {
    Credit();
    _uiAnimation->CompletedTransfer.Clear();
  });
}

// The list is emptied before anything is paid, so a second trigger finds nothing to pay twice.
// `type` is read only now and must not change during a flight.
void MoneyTransferAnimForQuest::Credit() {
  for (const int value : std::exchange(_owed, {})) {
    const std::string currency(NameOf(CurrencyOf(type)));
    moneyController->Grant(CurrencyOf(type), value);
    playerController->ostraAnalytics->TrackResource(true, currency, value, "DailyQuest",
                                                    "DailyQuest" + currency, kFlowOther);
  }
}
