// ChestRoom: what the chests hold.
#include "core/economy/MoneyController.h"
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "levelflow/widgets/WindowParts.h"
#include "loadout/boosters/BoosterButtonCreater.h"
#include "loadout/boosters/BoosterData.h"
#include "meta/chests/ChestRoom.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr int kBoosterKeeper = 7;
constexpr char kNoHatLeft[] = "DefaultHat Variant";
constexpr Color kBestHighlight{1, 235 / 255.f, 4 / 255.f, 1};
constexpr float kBestScale = 1.2f;

// Without an amount the text's object is switched off and its old text is left in place.
void ShowAmount(UiText& text, std::optional<int> amount) {
  text.Object().SetActive(amount.has_value());
  if (amount) text.SetText(ToText(*amount));
}

}  // namespace

// SpawnChests calls this after adding each chest, so the chests already standing are painted again
// along with the new one.
void ChestRoom::ChooseNormalReward() { SetNormalPrizeImage(PictureOf(NormalCurrency())); }

void ChestRoom::SetNormalPrizeImage(Ref<Sprite> sprite) {
  for (const Ref<SceneObject>& chest : SpawnedChests)
    ShowInside(*chest, sprite, Multiplied(NormalCurrency()));
}

// Sets the field rather than returning an answer. The range works because kStars, kHammers and
// kMoney are neighbours in BestPrize, so a new prize placed among them would be treated as a
// currency.
void ChestRoom::IsBestRewardMultipliable() {
  isBestRewardMultipliable = bestPrizeIndex >= kStars && bestPrizeIndex <= kMoney;
}

// Settles the best prize for the visit. A prize with no picture, such as a hat when none is left
// or an index outside the enum, is replaced by money. GiveBestReward later reuses the sprite and
// the fields set here.
void ChestRoom::ChooseBestReward() {
  bestRewardImage->sprite = NextBestPicture();
  if (!bestRewardImage->sprite) {
    // Both fields change together: the second NextBestPicture call returns a money picture only if
    // the flag is set, and GiveBestReward chooses its branch by the same flag.
    bestPrizeIndex = kMoney;
    isBestRewardMultipliable = true;
    bestRewardImage->sprite = NextBestPicture();
  }
  bestRewardImage->SetEnabled(true);
  ShowAmount(*bestRewardAmountText,
             isBestRewardMultipliable ? std::optional{BestCurrency().amount} : std::nullopt);
}

// Not a plain query: for a gun, each call switches the stored gun type, so a second call would
// switch it back.
Ref<Sprite> ChestRoom::NextBestPicture() {
  switch (bestPrizeIndex) {
    case kHat: {
      const Ref<Sprite> hat = unlockController->ReturnChestRoomHatImage();
      return hat->name == kNoHatLeft ? nullptr : hat;
    }
    case kGun:
      // A stored 0 becomes 1 and anything else becomes 0. The switch is made before the picture is
      // requested.
      Preferences::SetInt(OfferKeys::kChestGunType, Preferences::GetInt(OfferKeys::kChestGunType) == 0);
      return unlockController->ReturnChestRoomGunImage();
    case kDeadEye:
      return DeadEye->_BoosterImage;
    case kHeal:
      return Heal->_BoosterImage;
    default:
      return isBestRewardMultipliable ? PictureOf(BestCurrency()) : nullptr;
  }
}

// Once the best prize has been given, later chests get the normal prize whatever the roll says.
void ChestRoom::CheckBestRewardChance(int itemProbabability) {
  if (!ProbabilityCheck_Int(itemProbabability) || isBestRewardGiven) return GiveNormalReward();
  GiveBestReward();
  isBestRewardGiven = true;
}

bool ChestRoom::ProbabilityCheck_Int(int itemProbabability) {
  const int roll = Random().Range(0, 101);
  Log::Info("Random Chance: {}", roll);
  // A roll equal to the chance still wins: a chance of 30 wins on a roll of 30 and loses on 31.
  return itemProbabability >= roll;
}

// Grants the prize first, then shows it in a window and in the opened chest. The last branch needs
// no check for unknown prizes, since ChooseBestReward has turned those into money.
void ChestRoom::GiveBestReward() {
  Play(bestRewardAuido);
  if (isBestRewardMultipliable) {
    Pay(BestCurrency());
  } else if (bestPrizeIndex == kHat) {
    unlockController->ChestRoomHatUnlock();
  } else if (bestPrizeIndex == kGun) {
    unlockController->ChestRoomWeaponUnlock();
  } else {
    const bool deadEye = bestPrizeIndex == kDeadEye;
    PartAt<BoosterButtonCreater>(Object(), {kBoosterKeeper}).IncreaseValues(deadEye ? *DeadEye : *Heal);
    Report(deadEye ? "PowerupDoubleGun" : "PowerupInfiniteBarrel", 1);
  }
  SpawnPrizeWindow(bestRewardImage->sprite);

  std::optional<int> amount;
  if (isBestRewardMultipliable) {
    amount = Multiplied(BestCurrency());
    Log::Info("!!!Best Reward x{} After {} Chests!!!", rewardMultipliar, openedChestCount);
  } else {
    Log::Info("!!!Best Reward After {} Chests!!!", openedChestCount);
  }
  // lastOpenedChest starts at -1, for which at() would throw; OpenChest sets it before the draw.
  SceneObject& chest = *SpawnedChests.at(lastOpenedChest);
  ShowInside(chest, bestRewardImage->sprite, amount);
  PartAt<UiImage>(chest, {1, 0}).color = kBestHighlight;
  chest.Child(1).SetLocalScale(kBestScale);
}

// An item gets its picture alone, with the amount hidden and no flying icons. A currency also
// shows its multiplied amount and sends icons to its counter.
void ChestRoom::SpawnPrizeWindow(Ref<Sprite> picture) {
  SceneObject& window = PrizeWindow->Instantiate(&Object());
  SpawnedPrizeWindow = window;
  PartAt<UiImage>(window, {1, 1, 0}).sprite = picture;
  if (!isBestRewardMultipliable) return ShowAmount(PartAt<UiText>(window, {4}), std::nullopt);
  const CurrencyPrize prize = BestCurrency();
  ShowAmount(PartAt<UiText>(window, {4}), Multiplied(prize));
  RewardAnimationCreator(window, moneyController->IconOf(prize.type), prize.icon, prize.icons);
}

void ChestRoom::GiveNormalReward() {
  Play(normalRewardAuido);
  const CurrencyPrize prize = NormalCurrency();
  Pay(prize);
  SceneObject& chest = *SpawnedChests.at(lastOpenedChest);
  RewardAnimationCreator(chest, moneyController->IconOf(prize.type), prize.icon, prize.icons);
  // Painted again because the multiplier may have grown since the chest was spawned: 100 shown at
  // a multiplier of 1 becomes 300 at 3.
  ShowInside(chest, PictureOf(prize), Multiplied(prize));
  Log::Info("Normal Reward x{} After {} Chests", rewardMultipliar, openedChestCount);
}

void ChestRoom::RewardAnimationCreator(SceneObject& object, SceneObject& pointToGo, Ref<ObjectTemplate> icon,
                                       int spawnNumber) {
  // The target, image and number are set before CreateImage, which starts the flight with them.
  UIAnimation& flight = *object.FindInChildren<UIAnimation>();
  flight.TargetPointToGo = pointToGo;
  flight.image = icon;
  flight.SetSpawnNumber(spawnNumber);
  flight.CreateImage();
}

// The amount is left unmultiplied; Multiplied applies the factor later. The doubled icon count
// affects only the animation: a best money prize flies 40 icons by default, whatever it pays. A
// type other than Star or Hammer comes out as cash.
ChestRoom::CurrencyPrize ChestRoom::PrizeOf(MoneyType type, bool best) const {
  const int iconFactor = best ? 2 : 1;
  if (type == MoneyType::Star) {
    return {type, best ? starDefaultBesReward : starDefaultNormalReward, starRewardImage,
            starDefualtNormalAnimAmount * iconFactor};
  }
  if (type == MoneyType::Hammer) {
    return {type, best ? hammerDefaultBestReward : hammerDefaultNormalReward, hammerRewardImage,
            hammerDefualtNormalAnimAmount * iconFactor};
  }
  return {type, best ? cashDefaultBestReward : cashDefaultNormalReward, cashRewardImage,
          moneyDefualtNormalAnimAmount * iconFactor};
}

// An unknown kind is money, so that no key is spent for nothing.
ChestRoom::CurrencyPrize ChestRoom::NormalCurrency() const {
  if (normalPrizeIndex == kSomeStars) return PrizeOf(MoneyType::Star, false);
  return PrizeOf(normalPrizeIndex == kSomeHammers ? MoneyType::Hammer : MoneyType::Money, false);
}

// Meaningful only while isBestRewardMultipliable is set, since a hat or gun index would come out
// here as money.
ChestRoom::CurrencyPrize ChestRoom::BestCurrency() const {
  if (bestPrizeIndex == kStars) return PrizeOf(MoneyType::Star, true);
  return PrizeOf(bestPrizeIndex == kHammers ? MoneyType::Hammer : MoneyType::Money, true);
}

Ref<Sprite> ChestRoom::PictureOf(const CurrencyPrize& prize) const {
  return moneyController->IconOf(prize.type).Get<UiImage>().sprite;
}

int ChestRoom::Multiplied(const CurrencyPrize& prize) const {
  // An amount of 20 at a multiplier of 3 gives 60. The product is made in double to avoid int
  // overflow, and a negative result becomes 0, so a prize cannot take currency away.
  return std::max(0, ToInt(static_cast<double>(prize.amount) * rewardMultipliar));
}

void ChestRoom::Pay(const CurrencyPrize& prize) {
  moneyController->Grant(prize.type, Multiplied(prize));
  Report(NameOf(prize.type), Multiplied(prize));
}

// Fills in the content without switching it on. Reveal does that, so a closed chest can be painted
// in advance.
void ChestRoom::ShowInside(SceneObject& chest, Ref<Sprite> picture, std::optional<int> amount) {
  PartAt<UiImage>(chest, {1, 1}).sprite = picture;
  ShowAmount(PartAt<UiText>(chest, {1, 2}), amount);
}
