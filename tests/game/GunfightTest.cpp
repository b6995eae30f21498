/*
 * Plays fights by touch and checks what each gesture does to the player: bullets and shot counts,
 * the aim view, reloading, slow motion, exposure, death, and the restart after a failure. The
 * tests of the fight itself begin with EnterLevel, which leaves him ready in the first cover, and
 * mix gestures made by hand with shots that the bot aims. The waits between gestures are part of
 * the tests, because how soon the next touch comes decides whether he is still out of cover.
 * Several tests write damage, health or the roster directly, to fix the outcome of a shot.
 */
#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/HeadShot.h"
#include "levelflow/progress/LevelProgressController.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"
#include "toolkit/health/KRV_Health.h"

namespace {

const Vec2 kOpenView{216, 620};

class GunfightTest : public FightTest {
 protected:
  // The shot comes first because he is exposed only after he has fired. The finger then stays down
  // to keep him out, until he dies or 120 seconds have passed.
  void StayOutUntilDead() {
    ShootAtTheSky();
    PressFocusButton();
    ASSERT_TRUE(hands.WaitUntil([&] { return player->IsDead; }, 120));
    hands.Up();
  }
};

TEST_F(GunfightTest, ALevelIsWonFromCoverToCoverByTouchesAlone) {
  EnterLevel(kStreetLevel);
  const Ref firstCover = player->_currentPlayerTrigger;
  ASSERT_TRUE(bot.PlayUntil([&] { return player->Success; }));
  EXPECT_NE(player->_currentPlayerTrigger, firstCover);
  EXPECT_EQ(player->_killedStat, roster->_TotalEnemies);
  EXPECT_TRUE(player->_slowMotionLastBulletActive);
  // A shot that counts is either a hit or a miss; one that strikes nothing appears in none of the
  // three numbers.
  EXPECT_EQ(player->_totalShot, player->_enemyShot + player->_MissesShot);
}

TEST_F(GunfightTest, OneGestureIsOneShotAndATouchInTimeKeepsHimOut) {
  EnterLevel(kStreetLevel);
  ShootAtTheSky();
  EXPECT_EQ(player->BulletNumber->Text(), "5");
  hands.Wait(0.5f);
  // Half a second after the shot he is still out, so this touch holds him in the aim view, and
  // lifting it fires the second shot: 5 becomes 4.
  hands.Down(kOpenView);
  hands.Wait(1);
  EXPECT_TRUE(player->_shootZoom);
  hands.Up();
  EXPECT_EQ(player->BulletNumber->Text(), "4");

  // After 1.1 seconds without a touch he has gone back in, so the swipe that follows turns the
  // camera and costs no bullet.
  hands.Wait(1.1f);
  EXPECT_FALSE(player->_shootZoom);
  const float yaw = player->_camera->Euler().y;
  hands.Swipe(kOpenView, kOpenView + Vec2{100, 0});
  EXPECT_GT(DeltaAngle(yaw, player->_camera->Euler().y), 5);
  EXPECT_EQ(player->BulletNumber->Text(), "4");
}

TEST_F(GunfightTest, EachShotIsCountedByWhatItStrikes) {
  EnterLevel(kStreetLevel);
  ShootAtTheSky();
  EXPECT_EQ(player->_currentBulletNumber, 5);
  EXPECT_EQ(player->_totalShot, 0) << "a shot at nothing counts for nothing";
  EXPECT_FALSE(player->TempObj) << "nor shows a tracer or a flash";

  hands.Wait(1.2f);
  PressFocusButton();
  // Sixty drags of 14 pull the view down by 840 in all, until the shot lands on the ground instead
  // of in the sky.
  for (int frame = 0; frame < 60; ++frame) hands.DragBy({0, -14});
  hands.Wait(0.4f);
  hands.Up();
  EXPECT_EQ(player->_totalShot, 1);
  EXPECT_EQ(player->_MissesShot, 1);
  EXPECT_EQ(player->_enemyShot, 0);
  ASSERT_TRUE(player->TempObj);
  EXPECT_TRUE(player->TempObj->ActiveSelf()) << "the muzzle flash";
  EXPECT_NEAR(player->_weaponShootPoint->Position().y, 0, 0.05f) << "the impact on the ground";

  hands.Wait(1.2f);
  ShootAtEnemy(Part::Body);
  EXPECT_EQ(player->_totalShot, 2);
  EXPECT_EQ(player->_MissesShot, 1);
  EXPECT_EQ(player->_enemyShot, 1);
}

TEST_F(GunfightTest, TheSightsRedden100UnitsOutAtMostThoughAShotHitsFartherStill) {
  EnterLevel(kStreetLevel);
  const auto sightsAre = [&](Color color) {
    return player->screenPistol->color == color && player->screenSniper->color == color;
  };
  ShootAtTheSky();
  EXPECT_TRUE(sightsAre(kWhite));

  hands.Wait(1.2f);
  // The bonus is subtracted in advance, so that damage and bonus together come to 1.
  player->_damage = 1 - player->GetBonusDamage();  // so that he stays on his feet
  EnemyController& enemy = ShootAtEnemy(Part::Body);
  EXPECT_TRUE(sightsAre({1, 0, 0, 1})) << "still in the aim view, on him";

  // He stands in the same line, 150 units further out, with nothing else in the way; and the sights hold
  // still, since at that distance their sway alone would take them off him.
  player->_FeedbackSniperStabile->Stop();
  hands.Wait(0.1f);
  for (Collider* collider : FindAllInScene<Collider>()) {
    if (collider->Object().FindInParents<EnemyController>() != &enemy) collider->SetEnabled(false);
  }
  enemy.Object().MoveBy(player->_camera->Forward() * 150.0f);
  hands.Wait(0.1f);
  // At this distance the sights turn white again, yet the shot below has to count as a hit: the
  // reach of the colour and the reach of the bullet are separate.
  EXPECT_TRUE(sightsAre(kWhite));
  const int hits = player->_enemyShot;
  hands.Down(kOpenView);
  hands.Wait(0.1f);
  hands.Up();
  EXPECT_EQ(player->_enemyShot, hits + 1);
}

TEST_F(GunfightTest, TheDuckButtonNeverFires) {
  EnterLevel(kStreetLevel);
  PressFocusButton();
  const Vec2 duck = *Sight::PointOf(player->aimCancelButton->Get<UiControl>());
  // DragBy takes an offset, so the point where the press began is subtracted from the button's
  // position.
  hands.DragBy(duck - Vec2{216, 164});
  hands.Up();
  EXPECT_FALSE(player->_shootZoom);
  EXPECT_FALSE(player->_firstBulletFired);

  ShootAtTheSky();
  hands.TapAt(duck);
  EXPECT_FALSE(player->_shootZoom);
  // The one bullet gone is the shot at the sky; the tap on the duck button has cost none.
  EXPECT_EQ(player->_currentBulletNumber, 5);
}

TEST_F(GunfightTest, TheLastBulletOfAClipStartsTheReloadAndAPressMeanwhileDoesNothing) {
  EnterLevel(kRifleLevel);
  Record(player->FireEvent, "shot");
  player->SetReloadSpeed(2);
  ShootAtTheSky();
  // The clip holds two bullets here. The shot at the sky and this tap empty it, which starts the
  // reload, and the next tap must not add a third entry to the journal.
  hands.TapAt(kOpenView);
  EXPECT_TRUE(player->_reloadingNow);
  hands.TapAt(kOpenView);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(player->BulletNumber->Text(), "0");
  hands.Wait(2);
  EXPECT_EQ(player->BulletNumber->Text(), "2");
}

TEST_F(GunfightTest, OnlyALethalShotOnTheLastEnemyFliesInSlowMotion) {
  EnterLevel(kStreetLevel);
  player->_damage = 1;
  EnemyController& enemy = ShootAtEnemy(Part::Body);
  // With the roster cut down to him, he is the last enemy.
  roster->_allEnemyList = {enemy};
  const auto shootHead = [&](int healthLeft) {
    enemy._health->SetHealthAi(healthLeft);
    hands.WaitUntil(Gunman::ReadyPlayer, 3);
    bot.gunman.ShootAt(enemy.Object().FindInChildren<HeadShot>()->Object().Get<Collider>());
  };
  player->_damage = 10 - player->GetBonusDamage();
  // At this damage a shot to the head takes 20, so he survives it with 21 health and dies of it
  // with 20. The shot he survives has to come first.
  shootHead(21);
  EXPECT_FALSE(player->_slowMotionLastBulletActive);
  shootHead(20);
  EXPECT_TRUE(player->_slowMotionLastBulletActive);
  EXPECT_EQ(player->_headShootStat, 2);
}

TEST_F(GunfightTest, HeIsExposedOnlyAfterHisFirstShotAndOnlyWhenHeStaysOut) {
  EnterLevel(kStreetLevel);
  PressFocusButton();
  hands.DragBy({0, 500});
  // Eight seconds in the open cost him nothing as long as he has not fired; lifting the finger
  // afterwards is his first shot.
  hands.Wait(8);
  EXPECT_EQ(player->_health->HealthAi(), player->_health->Max);
  hands.Up();

  PressFocusButton();
  // The two waits bracket the warning: at 0.55 of _shotableTime it is not yet shown, and at 0.55 +
  // 0.1 = 0.65 it is.
  hands.Wait(player->_shotableTime * 0.55f);
  EXPECT_FALSE(player->_attentionText->ActiveSelf());
  hands.Wait(player->_shotableTime * 0.1f);
  EXPECT_TRUE(player->_attentionText->ActiveSelf());
  EXPECT_FALSE(player->_canShootable);
  ASSERT_TRUE(hands.WaitUntil([&] { return player->_health->HealthAi() < player->_health->Max; }, 20));
  EXPECT_LT(player->timer, 0.1f);
}

TEST_F(GunfightTest, HeDiesOnceAndARevivePutsHimBackInTheFight) {
  EnterLevel(kStreetLevel);
  Record(player->PlayerDead, "dead");
  StayOutUntilDead();
  // Two more seconds give a second death the time to be recorded, if there were one.
  hands.Wait(2);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(player->FailLevel);

  ASSERT_TRUE(bot.PlayUntil([&] { return !player->IsDead; }));
  EXPECT_EQ(player->_health->HealthAi(), player->_health->Max);
  EXPECT_EQ(player->PlayerDieNumber, 1);
  EXPECT_TRUE(bot.PlayUntil([&] { return player->Success; }));
}

TEST_F(GunfightTest, BeingSentOnWhileAimingClosesTheAimViewWithoutAShot) {
  EnterLevel(kStreetLevel);
  const Ref firstCover = player->_currentPlayerTrigger;
  PressFocusButton();
  hands.Wait(0.5f);
  firstCover->Object().SetActive(false);
  player->MoveAnotherPoint(FindAllInScene<PlayerTrigger>().back()->Object());
  hands.Wait(0.5f);
  // The finger has been down since before he was sent on, and letting go of it now must not fire.
  hands.Up();
  EXPECT_FALSE(player->_firstBulletFired);
  EXPECT_FALSE(player->aimCancelButton->ActiveSelf());
  EXPECT_EQ(player->_focusPistolShooting->color.a, 0);
  EXPECT_TRUE(hands.WaitUntil(Gunman::ReadyPlayer, 15));
}

TEST_F(GunfightTest, WhereHealthCarriesOverARestartSavesOneWholePositionAtTheStartOfTheBlock) {
  remoteSettings = R"({"I_PROGRESSPLAYERHEALTHSYSTEM": 1})";
  // Failing at level 5 leads back to level 1, and failing at level 15 to level 13.
  for (const auto& [failedLevel, restartLevel] : {std::pair{5, 1}, std::pair{15, 13}}) {
    // Written anew for each pass, since the restart ends with full health. The 7 has to be there
    // on opening and gone after the restart.
    Preferences::SetInt("PlayerHealth", 7);
    OpenLevel(failedLevel);
    EXPECT_EQ(player->_health->HealthAi(), 7);
    player->FailButtonInFailWindow();
    // The reference goes null when the old scene is unloaded, which shows that the restart has
    // begun; the new player is fetched separately below.
    ASSERT_TRUE(bot.PlayUntil([&] { return !player; }));
    hands.Wait(0.5f);

    EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), restartLevel);
    EXPECT_EQ(Preferences::GetString(SaveKeys::kLevelLabel), fmt::format("LEVEL {}", restartLevel));
    // Number, label and scene index have to agree, or the next launch would open one level under
    // the name of another.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex),
              GetInScene<LevelProgressController>(Inactive::Include).currentSceneIndex);
    const KRV_Health& health = *GetInScene<PlayerController>()._health;
    EXPECT_EQ(health.HealthAi(), health.Max);
  }
}

}  // namespace
