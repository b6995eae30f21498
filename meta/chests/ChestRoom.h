// The room of nine chests. Each costs a key and holds the normal prize or, once in a visit, the best prize.
// The keys come in five cycles: the three that the player brings, three for a video, and one for each of
// three more. Every cycle has a better chance and a larger multiplier than the one before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

class BoosterData;
class KRV_AudioEvent;
class MoneyController;
class ObjectTemplate;
class Sprite;
class UiImage;
class UiText;
class UnlockController;
class WeaponDataCenter;
class WeaponManager;
enum class MoneyType;

// Its own children: 6 leaves the room, and 7 holds a `BoosterButtonCreater`.
class ChestRoom : public Component {
 public:
  enum BestPrize { kHat, kGun, kDeadEye, kHeal, kStars, kHammers, kMoney };
  enum NormalPrize { kSomeMoney, kSomeStars, kSomeHammers };

  // Chests and keys (ChestRoom.cpp).

  Ref<SceneObject> ChestPrefabRoot;
  // Child 1 is its content ({1, 0} a highlight, {1, 1} the picture, {1, 2} the amount), child 2 the
  // multiplier label with its text, and child 3 has the tween of a refusal.
  Ref<ObjectTemplate> ChestPrefab;
  std::vector<Ref<SceneObject>> SpawnedChests;  // each named with its index
  float chestSpawnDelay = 0.2f;                 // seconds of real time
  int maxChestCount = 9;
  std::vector<int> itemMultipliarsList;  // one for each cycle
  Ref<KRVIntVariables> Keys, Money, Star, Hammer;
  Ref<MoneyController> moneyController;
  Ref<UnlockController> unlockController;
  Ref<WeaponManager> weaponManager;

  Ref<SceneObject> itemMultipliarImage;
  Ref<UiText> itemMultipliarText;                    // optional
  std::vector<Ref<SceneObject>> RemainingKeysImage;  // three
  // Two each: what the next video gives.
  std::vector<Ref<SceneObject>> RemainingKeyShadowsImage, SuggestKeyImage;
  Ref<SceneObject> RVButton, NoThanksButton, CloseButton;
  Ref<UiText> totalKeysText;
  Ref<KRV_AudioEvent> bestRewardAuido, normalRewardAuido, chestOpenDeniedAudio;  // optional
  Event<> OnEnableEvent, OnDisablEvent;

  int keyCount = 3;  // left in this cycle
  int chestCycle = 0;
  int openedChestCount = 0;
  int rewardMultipliar = 1;
  int lastOpenedChest = -1, lastSelectedChest = -1;
  std::vector<int> openedCests;

  // Both are the chest's name.
  void OpenChest(const std::string& lastOpenedChestString, const std::string& lastSelectedChestString);
  // Gives every chest the tap that fits: opening it, or being refused.
  void CheckSpawnedChestListeners();
  void TryRV();
  void RVWatched();
  void RewardVideoSuccessFromClaim();
  void RewardVideoFailedForClaim();
  void RewardVideoClosedForClaim();
  void NoThanksButtonFunc();

  // Prizes (ChestPrizes.cpp).

  int bestPrizeIndex = kHat;
  int normalPrizeIndex = kSomeMoney;
  int cashDefaultNormalReward = 100, starDefaultNormalReward = 5, hammerDefaultNormalReward = 5;
  int cashDefaultBestReward = 500, starDefaultBesReward = 20, hammerDefaultBestReward = 30;
  // The icons that fly for a normal prize; twice as many for the best.
  int moneyDefualtNormalAnimAmount = 20, starDefualtNormalAnimAmount = 5, hammerDefualtNormalAnimAmount = 5;
  Ref<ObjectTemplate> starRewardImage, hammerRewardImage, cashRewardImage;
  Ref<BoosterData> DeadEye, Heal;
  Ref<UiImage> bestRewardImage;
  Ref<UiText> bestRewardAmountText;
  Ref<ObjectTemplate> PrizeWindow;  // {1, 1, 0} is the picture and child 4 the amount
  Ref<SceneObject> SpawnedPrizeWindow;
  bool isBestRewardGiven = false;
  bool isBestRewardMultipliable = false;  // it is a currency

  void ChooseNormalReward();
  void ChooseBestReward();
  void IsBestRewardMultipliable();
  void SetNormalPrizeImage(Ref<Sprite> sprite);
  // The chance is out of 100.
  void CheckBestRewardChance(int itemProbabability);
  static bool ProbabilityCheck_Int(int itemProbabability);
  void GiveBestReward();
  void GiveNormalReward();
  void SpawnPrizeWindow(Ref<Sprite> picture);
  static void RewardAnimationCreator(SceneObject& object, SceneObject& pointToGo, Ref<ObjectTemplate> icon,
                                     int spawnNumber);

  // For developers.

  Ref<WeaponDataCenter> weaponDataCenter;

  void AddKey() { AddRoomKeys(1); }
  void AddKey10() { AddRoomKeys(10); }
  void UnlockAllWeapons() { SetWeaponsUnlocked(true); }
  void DeleteUnlockedWeapons() { SetWeaponsUnlocked(false); }
  void UnlockAllHats();

 private:
  struct CurrencyPrize {
    MoneyType type;
    int amount;  // before the multiplier
    Ref<ObjectTemplate> icon;
    int icons;
  };

  void OnStart() override;
  void OnDisable() override { OnDisablEvent(); }

  Routine SpawnChests();
  bool HasChestsToOpen() const;
  void Reveal(SceneObject& chest);
  void Refuse();
  void ChangeKeys(int change);
  void HideSpentKey();
  void OfferMoreKeys();
  void AddRoomKeys(int count);
  void SetWeaponsUnlocked(bool unlocked);
  void Play(const Ref<KRV_AudioEvent>& sound);
  void Report(std::string_view currency, int change);

  CurrencyPrize PrizeOf(MoneyType type, bool best) const;
  CurrencyPrize NormalCurrency() const;
  CurrencyPrize BestCurrency() const;
  Ref<Sprite> PictureOf(const CurrencyPrize& prize) const;
  // Null when no such prize is left to win.
  Ref<Sprite> NextBestPicture();
  int Multiplied(const CurrencyPrize& prize) const;
  void Pay(const CurrencyPrize& prize);
  void ShowInside(SceneObject& chest, Ref<Sprite> picture, std::optional<int> amount);
};
