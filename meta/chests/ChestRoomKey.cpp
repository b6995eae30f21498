/*
 * Credits a key when it is shot and places such a key in a level when one is due. KeyShot stores
 * the gain and prepares the icon's flight, which StarAnim starts separately. The two components
 * share the kKeyCanAppear preference, which decides whether a key is spawned.
 */
#include "meta/chests/ChestRoomKey.h"

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"

void ChestRoomKey::OnStart() {
  _PlayerController = FindInScene<PlayerController>();
  _MoneyController = FindInScene<MoneyController>();
}

void ChestRoomKey::KeyShot() {
  KeyShotEvent();
  Key->IncreaseValue(1);
  _MoneyController->_OstraAnalytics->TrackResource(true, "Key", 1, "Level", "PickLevel", kFlowOther);
  // SpawnIfDue requires a 1 here, so no further key appears until the preference is set again.
  Preferences::SetInt(OfferKeys::kKeyCanAppear, 0);
  _MoneyController->SaveScoreValues();
  _MoneyController->UpdateScores();

  UIAnimation& flight = *Object().FindInChildren<UIAnimation>();
  flight.image = KeyImage;
  flight.SetSpawnNumber(1);
  flight.TargetPointToGo = _MoneyController->IconOf(MoneyType::Money);
}

void ChestRoomKey::StarAnim() { Object().FindInChildren<UIAnimation>()->CreateImage(); }

Routine ChestRoomKeyDistributor::SpawnIfDue() {
  co_await RealSeconds{1};
  if (Preferences::GetInt("IsBonusLevel") != 0 || Preferences::GetInt(OfferKeys::kKeyCanAppear) != 1)
    co_return;
  SceneObject& canvas = *GetInScene<UiWindowManager>().UnderLoadingParent;
  InstantiatedKey = keyPrefab->Instantiate(SpawnPoint->Position(), SpawnPoint->Rotation(), &canvas);
  // The flight's icons start from the canvas that also holds the key.
  InstantiatedKey->FindInChildren<UIAnimation>()->SpawnPoint = canvas;
}
