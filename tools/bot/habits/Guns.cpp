/*
 * Handles the offers, gifts and boosters around a level, and the upkeep of the guns. For pistols
 * and then rifles, a plan is made from the weapon data alone, without touching the screen, and is
 * then carried out by presses if it changes anything. The habits that visit a tab first check that
 * it is unlocked and that they have not yet run in this scene.
 */
#include <algorithm>

#include "core/economy/MoneyController.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiControl.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kLevelsBetweenUpgradeVideos = 3;

// What he means to do at one rack.
struct Errand {
  Ref<WeaponData> gun;
  int upgrades = 0;
  float damage = 0;  // afterwards

  // A gun that is not the selected one is worth going for even without upgrades, since he still
  // has to equip it.
  bool IsWorthTheTrip() const { return upgrades > 0 || !gun->Selected; }
};

Errand SpendOn(const WeaponManager& weapons, WeaponData& gun, int budget) {
  // Steps in the levels ahead, less those already taken in this one. With MaxUpgradeLevel 5, Level
  // 3, _maxLevelIndex 6 and LevelIndex 2 that is 2 * 5 - 1 = 9.
  const int upgradesLeft =
      (gun.MaxUpgradeLevel - gun.Level) * (weapons._maxLevelIndex - 1) - (gun.LevelIndex - 1);
  Errand errand{gun, 0, gun.Damage};
  // Each upgrade costs more than the last by IncreaseLevelPrice. A budget of 1000, a first price
  // of 300 and an increase of 100 buy two: 300 and 400 leave 300, too little for 500.
  for (int price = gun.upgradePrice; errand.upgrades < upgradesLeft && price <= budget;
       price += weapons.IncreaseLevelPrice) {
    budget -= price;
    ++errand.upgrades;
    errand.damage += weapons.IncreaseDamage;
  }
  return errand;
}

// The gun that would hit hardest after he has spent up to half his money on it. The rest is for other things.
Errand PlanErrand(const Bot& bot, WeaponManager& weapons, WeaponType type) {
  const int budget = weapons._MoneyController->Money->Value / 2;
  // The selected gun sets the mark, and only greater damage beats it, so a tie does not make him
  // switch.
  Errand best = SpendOn(weapons, weapons.SelectedWeapon(type), budget);
  for (const Ref<WeaponData>& gun : weapons.weaponDataCenter->weaponData) {
    const bool onSale = gun->weaponType == type && !gun->_lock && gun->_UnlockLevel <= bot.Level();
    if (!onSale || (!gun->Unlocked && gun->_Price > weapons._Money->Value)) continue;
    const Errand errand = SpendOn(weapons, *gun, budget);
    if (errand.damage > best.damage) best = errand;
  }
  return best;
}

void RunErrand(Bot& bot, const Errand& errand) {
  bot.Press({"Tabs/GunsTab"});
  bot.hands.Wait(0.3f);
  bot.Press({errand.gun->weaponType == WeaponType::Rifle ? "GunsPage/Rifles" : "GunsPage/Pistols"});
  if (!errand.gun->Selected) {
    const std::string card = "GunsPage/" + errand.gun->weaponName;
    bot.hands.ScrollTo(card);
    bot.Press({card + "/Buy", card + "/Equip"});
    bot.Press({card + "/Confirm"});
  }
  for (int i = 0; i < errand.upgrades; ++i) bot.Press({"GunsPage/Upgrade"});
}

bool IsOpenToHim(const Bot& bot, std::string_view tab) {
  const UiControl* button = Sight::Pressable(tab);
  return button && button->Object().Get<MainMenuButtonAnim>()._unlockLevel <= bot.Level();
}

}  // namespace

bool FollowTabTutorial(Bot& bot) { return bot.Press({"TabTutorial"}); }

bool ChooseBoosters(Bot& bot) {
  if (!Sight::Pressable("BoosterWindow/Go")) return false;
  bot.hands.Wait(1.5f);  // for the cards to be dealt
  return bot.WatchVideo("BoosterWindow/OneMore") || bot.Press({"BoosterWindow/Go"});
}

bool AnswerOffers(Bot& bot) {
  return bot.WatchVideo("GunOffer/Claim") || bot.WatchVideo("PackOffer/Claim") ||
         bot.Press({"GunOffer/Continue", "GunOffer/NoThanks", "PackOffer/Continue", "PackOffer/NoThanks"});
}

bool CollectGifts(Bot& bot) {
  if (!bot.Shops() || !IsOpenToHim(bot, "Tabs/ShopTab") || !bot.FirstTimeInScene("gifts")) return false;
  bot.hands.Wait(2);  // for the badge
  if (!Sight::Shown("ShopTab/alert")) return true;
  bot.Press({"Tabs/ShopTab"});
  bot.hands.Wait(0.3f);
  bot.Press({"Gift-money/Claim"});
  for (const char* gift : {"Gift-hammer/Claim", "Gift-key/Claim"}) {
    if (bot.WatchVideo(gift)) SitThroughAds(bot);
  }
  bot.hands.Wait(1);
  bot.Press({"Tabs/BattleTab"});
  return true;
}

bool TendGuns(Bot& bot) {
  if (!bot.Shops() || !IsOpenToHim(bot, "Tabs/GunsTab") || !bot.FirstTimeInScene("guns")) return false;
  auto& weapons = GetInScene<WeaponManager>();
  for (const WeaponType type : {WeaponType::Pistol, WeaponType::Rifle}) {
    // Planned inside the loop, so that the rifle's budget is half of what the pistol left: if that
    // took 500 of 1000, rifle upgrades get up to 250.
    const Errand errand = PlanErrand(bot, weapons, type);
    if (errand.IsWorthTheTrip()) RunErrand(bot, errand);
  }
  const bool videoOnOffer = Sight::Shown("GunsPage/Upgrade/video");
  if (videoOnOffer && bot.Level() % kLevelsBetweenUpgradeVideos == 0 && bot.WatchVideo("GunsPage/Upgrade"))
    SitThroughAds(bot);
  // When neither errand opened the page, there is no tab to go back from and the answer is false.
  return Sight::Shown("GunsPage") && bot.Press({"Tabs/BattleTab"});
}
