/*
 * Checks what the weapon manager does with a choice of weapon: it marks the data, arms the player,
 * puts models into his hands and stores the result under keys made from the weapon's name. Build
 * makes the weapon data, the player and the manager in that order, since the manager gets the
 * other two before it wakes. It can be called again after a relaunch to stand for the next start
 * of the game.
 */
#include "loadout/weapons/WeaponManager.h"

#include "battle/player/PlayerController.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Preferences.h"
#include "tests/support/RuntimeTest.h"

namespace {

// No frame runs here, so the manager wakes but never builds its shop.
class WeaponManagerTest : public RuntimeTest {
 protected:
  WeaponManagerTest() { Build(); }

  void Build() {
    center = CreateAsset<WeaponDataCenter>("Weapons");
    AddWeapon("Default", WeaponType::Pistol, 1).Selected = true;
    // The space at the end belongs to the name. Keys and look-ups use the name exactly as it is,
    // so it must not be trimmed.
    AddWeapon("Long Tom ", WeaponType::Rifle, 1).Selected = true;
    AddWeapon("Soon", WeaponType::Pistol, 9)._lock = true;
    AddWeapon("Navy", WeaponType::Pistol, 3);

    player = Make<PlayerController>();
    player->_pistol = true;
    player->_FeedbackSniperStabile = Make<FeedbackPlayer>();
    // A selection writes the weapon's stability into the first impulse, so there has to be one.
    player->_FeedbackSniperStabile->cameraImpulses.resize(1);
    manager = Make<WeaponManager>([this](WeaponManager& it) {
      it.weaponDataCenter = center;
      it._playerController = player;
      it.SelectedPistolIndex = "Default";
      it.SelectedRifleIndex = "Long Tom ";
      for (auto* hand : {&it.FpsLeftHand, &it.FpsRightHand, &it.PlayerLeftHand, &it.PlayerRightHand}) {
        *hand = it.Object().AddChild("Hand");
      }
    });
  }

  WeaponData& AddWeapon(const std::string& name, WeaponType type, int level) {
    auto& weapon = CreateAsset<WeaponData>(name);
    weapon.weaponName = name;
    weapon.weaponType = type;
    weapon.Level = level;
    weapon.WeaponPrefab = CreateTemplate(name, [](SceneObject& model) { model.AddChild("Barrel"); });
    center->weaponData.push_back(weapon);
    return weapon;
  }

  // Relies on the order in Build: Navy is the fourth weapon added.
  WeaponData& Navy() const { return *center->weaponData[3]; }

  Ref<WeaponDataCenter> center;
  Ref<PlayerController> player;
  Ref<WeaponManager> manager;
};

TEST_F(WeaponManagerTest, ASelectionArmsThePlayerAndLeavesTheOtherTypeAlone) {
  Record(WeaponManager::OnWeaponSwitch, "switch");
  Navy().Damage = 72.9f;
  Navy().Stability = 150;
  manager->SelectCurrentWeapon("Navy", WeaponType::Pistol);

  EXPECT_FALSE(center->weaponData[0]->Selected);
  EXPECT_TRUE(center->weaponData[1]->Selected);
  // The fraction is dropped, not rounded: 72.9 becomes 72.
  EXPECT_EQ(player->_damage, 72);
  EXPECT_NEAR(player->_FeedbackSniperStabile->cameraImpulses[0].velocity.y, -0.3f, 1e-5f);
  // Two spaces: one ends the name, the other separates it from the word.
  EXPECT_EQ(Preferences::GetInt("Long Tom  Selected"), 1);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(WeaponManagerTest, UpgradedStatsAndTheSelectionSurviveARelaunch) {
  Navy().Unlocked = true;
  Navy().Damage = 90.5f;
  Navy().Stability = 58;
  Navy().LevelIndex = 3;
  manager->SelectCurrentWeapon("Navy", WeaponType::Pistol);
  EXPECT_EQ(Preferences::GetFloat("Navy Damage"), 90.5f);
  EXPECT_EQ(Preferences::GetFloat("Navy Stability"), 58);
  // Takes one stat out of the store, to see what the next start makes of a missing key.
  Preferences::Delete("Navy Range");

  const auto store = Preferences::Store();
  Relaunch();
  // Relaunch leaves the store behind, so it is put back, and this must happen before Build, where
  // the manager reads it. The weapon assets are new, so the upgraded values can only come from the
  // store.
  Preferences::UseStore(store);
  Build();
  EXPECT_EQ(manager->SelectedPistolIndex, "Navy");
  EXPECT_TRUE(Navy().Selected && Navy().Unlocked);
  EXPECT_EQ(Navy().Damage, 90.5f);
  EXPECT_EQ(Navy().Stability, 58);
  EXPECT_EQ(Navy().LevelIndex, 3);
  // The missing key gives the default.
  EXPECT_EQ(Navy().Range, 50);
}

TEST_F(WeaponManagerTest, DoublePistolsFillFourHandsWithTheLeftOneFirst) {
  player->_doublePistol = true;
  manager->CreateSelectedWeaponOnHands();
  // Two pistols for the first-person view and two for the player's body. Only the first-person
  // pair becomes the player's current weapons.
  ASSERT_EQ(manager->CreatedWeaponList.size(), 4u);
  ASSERT_EQ(player->_currentWeapons.size(), 2u);
  EXPECT_EQ(player->_currentWeapons[0]->Parent(), manager->FpsLeftHand.Get());
  // Layers are read from the barrel, a child of the model, because the layer has to reach the
  // parts as well.
  EXPECT_EQ(player->_currentWeapons[1]->Child(0).layer, 12);
  EXPECT_EQ(manager->PlayerLeftHand->Child(0).Child(0).layer, 10);
}

TEST_F(WeaponManagerTest, LookUpsSkipWhatCannotBeBoughtAndFallBackToTheLastFind) {
  // The locked pistol of level 9 is passed over in favour of Navy at level 3. No rifle is above
  // level 1, hence -1 in the next line.
  EXPECT_EQ(manager->ReturnPistolHigherLevelThanCurrent(), 3);
  EXPECT_EQ(manager->ReturnRifleHigherLevelThanCurrent(), -1);
  // Navy is no rifle, so nothing matches and the answer is 1, the place of the only rifle.
  EXPECT_EQ(manager->ReturnWeaponIndexByName("Navy", WeaponType::Rifle), 1);
  EXPECT_EQ(manager->ReturnWeaponDamageByName("Long Tom"), 0);
}

}  // namespace
