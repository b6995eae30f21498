/*
 * Stages fights in real levels and checks how enemies, riders and the boss take damage, shoot,
 * move and die, and what the screen shows meanwhile. The fixture clears earlier fights by emptying
 * the enemies' health and then waits for the player to reach his next cover, so that a test can
 * begin at the fight it needs. Most checks read the roster, the player's counters or the enemy's
 * state directly, and events are gathered in the journal to prove how often and in what order they
 * came.
 */
#include <set>

#include "battle/enemy/EnemyController.h"
#include "battle/enemy/HealthBarDisable.h"
#include "battle/hits/Damagable.h"
#include "battle/hits/Explosition.h"
#include "battle/hits/HeadShot.h"
#include "battle/hits/KRV_Combo.h"
#include "battle/riders/HorseRiderController.h"
#include "battle/roster/WaveSpawner.h"
#include "content/Catalog.h"
#include "content/enemies/StagedFight.h"
#include "content/enemies/Targets.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/host/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Interface.h"
#include "platform/ui/TargetIndicator.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Health.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class EnemiesTest : public FightTest {
 protected:
  static constexpr int kRiderLevel = 4;
  static constexpr int kBossLevel = 12;

  // Goes through his health alone, so neither aim nor colliders play a part.
  static void Kill(EnemyController& enemy) { enemy._health->Kill(); }

  // Clears fight after fight, until he sits in the cover of the one with that index.
  void AdvanceToFight(size_t index) {
    // Later fights may still be inactive, hence the wider search. The list is taken to be in the
    // order of play, and the index must be below its size: index 1 clears fights[0] and waits for
    // the cover of fights[1].
    const std::vector<StagedFight*> fights = FindAllInScene<StagedFight>(Inactive::Include);
    for (size_t done = 0; done < index; ++done) {
      for (const Ref<EnemyController>& enemy : fights[done]->enemies) Kill(*enemy);
      AwaitCover(*fights[done + 1]);
    }
  }

  void AwaitCover(const StagedFight& fight) {
    // Both parts are needed: he also stands still before he sets off, and he is still moving as he
    // gets near.
    const auto seated = [&] {
      return !player->PlayerIsMoving &&
             glm::distance(player->Object().Position(), fight.cover->Position()) < 0.1f;
    };
    ASSERT_TRUE(hands.WaitUntil(seated, 20));
  }

  static Explosition& PutBarrel(Vec3 position) {
    SceneObject& holder = BuildObject(
        "Holder", nullptr, [&](SceneObject& it) { AddExplosiveBarrel(it, Service<Catalog>(), position); });
    return *holder.FindInChildren<Explosition>();
  }

  // The first enemy whose graph has that name, such as "Ducker".
  EnemyController& FirstOfKind(std::string_view kind) const {
    return **std::ranges::find_if(roster->_allEnemyList, [&](const auto& enemy) {
      return enemy->_stateController->currentstate->name.starts_with(kind);
    });
  }

  static std::string_view StateOf(const EnemyController& enemy) {
    return enemy._stateController->currentstate->name;
  }

  // Only for levels with a boss, since the search must find one.
  EnemyController& Boss() const {
    return **std::ranges::find_if(roster->_allEnemyList, [](const auto& enemy) { return enemy->_boss; });
  }
};

TEST_F(EnemiesTest, EachColliderMultipliesItsDamageAndIsBrieflyImmune) {
  EnterLevel(kStreetLevel);
  EnemyController& enemy = *roster->_allEnemyList.front();
  auto& head = enemy.Object().FindInChildren<HeadShot>()->Object().Get<Damagable>();
  auto& hips = enemy._Collider.front()->Object().Get<Damagable>();
  head.Damage(5, {}, {});
  // The number shown is the damage passed in, 5, though a hit to the head takes 10.
  EXPECT_EQ(head.TempObj->FindInChildren<UiText>()->Text(), "5");
  hands.Wait(0.2f);
  head.Damage(5, {}, {});
  hips.Damage(3, {}, {});
  // The first head shot takes 10, the second comes 0.2 s later and is ignored, and the hips, which
  // keep their own time, take 3. At 0.35 s the head can be hurt again, for 23 in all.
  EXPECT_EQ(enemy._health->HealthAi(), enemy._health->Max - 10 - 3);
  hands.Wait(0.15f);
  head.Damage(5, {}, {});
  EXPECT_EQ(enemy._health->HealthAi(), enemy._health->Max - 10 - 3 - 10);

  // His health bar shows until three seconds after the last hit, and never once he is dead.
  const SceneObject& bar = enemy.Object().FindInChildren<HealthBarDisable>(Inactive::Include)->Object();
  EXPECT_TRUE(bar.ActiveSelf());
  // Still shown after 2.8 seconds and gone after 3.1, counted from the last head shot.
  hands.Wait(2.8f);
  EXPECT_TRUE(bar.ActiveSelf());
  hands.Wait(0.3f);
  EXPECT_FALSE(bar.ActiveSelf());
  hips.Damage(3, {}, {});
  Kill(enemy);
  EXPECT_FALSE(bar.ActiveSelf());
  enemy._health->HealthDecrease(enemy._health->Max);  // as a blast does to a body
  EXPECT_FALSE(bar.ActiveSelf());
}

// An outlaw gains 30 health with each chapter of twelve levels, and his shot takes a third of it.
TEST_F(EnemiesTest, AnOutlawsHealthAndShotGrowWithTheChapter) {
  // Level 2 is in chapter 1, 14 in chapter 2 and 27 in chapter 3, which gives 30, 60 and 90 health
  // and shots of 10, 20 and 30.
  for (const auto& [level, chapter] : {std::pair{2, 1}, {12 + 2, 2}, {24 + 3, 3}}) {
    SCOPED_TRACE(level);
    OpenLevel(level);
    ASSERT_FALSE(roster->_allEnemyList.empty());
    for (const Ref<EnemyController>& enemy : roster->_allEnemyList) {
      EXPECT_EQ(enemy->_health->Max, 30 * chapter);
      EXPECT_EQ(enemy->_health->HealthAi(), 30 * chapter);
      EXPECT_EQ(enemy->_damage, 10 * chapter);
    }
  }
}

TEST_F(EnemiesTest, AHeadShotSendsHatAndGunFlyingAndLeavesAFrozenBodyOnTheGround) {
  EnterLevel(kStreetLevel);
  EnemyController& enemy = ShootAtEnemy(Part::Head);
  ASSERT_TRUE(enemy._isDead);
  const HeadShot& head = *enemy.Object().FindInChildren<HeadShot>();
  EXPECT_GT(head._hat->Position().y, head.Object().Position().y);
  // Without a parent the gun no longer moves with the body.
  EXPECT_EQ(enemy._riffleEnemy->Parent(), nullptr);
  hands.Wait(3);
  EXPECT_FALSE(head._hat->ActiveSelf() || enemy._riffleEnemy->ActiveSelf());
  // The head is lower than one unit above his feet, so he lies down, and above zero, so he has not
  // sunk into the ground.
  EXPECT_LT(head.Object().Position().y, enemy.Object().Position().y + 1);
  EXPECT_GT(head.Object().Position().y, 0);
  for (const Ref<Collider>& collider : enemy._Collider) {
    EXPECT_TRUE(!collider->Enabled() && collider->Object().Get<RigidBody>().IsKinematic());
  }
  EXPECT_EQ(player->_killedStat, 1);
}

TEST_F(EnemiesTest, AShotHurtsOnlyAnExposedPlayerWithNothingInBetween) {
  EnterLevel(kStreetLevel);
  // The one with the best view.
  EnemyController& enemy = **std::ranges::max_element(roster->_allEnemyList, {}, [](const auto& it) {
    // An inactive enemy counts as height 0, so the highest of the active ones is chosen.
    return it->Object().ActiveInHierarchy() * it->Object().Position().y;
  });
  // No time passes between the two readings, so the difference is what this one call of Fire took.
  const auto damageOfAShot = [&](bool exposed) {
    const int before = player->_health->HealthAi();
    player->_canShootable = exposed;
    enemy.Fire();
    return before - player->_health->HealthAi();
  };
  enemy.CurrentBullet = 4;
  EXPECT_EQ(damageOfAShot(false), 0);
  EXPECT_EQ(damageOfAShot(true), enemy._health->Max / 3);
  enemy.SetdisableAttackToPlayer(true);
  EXPECT_EQ(damageOfAShot(true), 0);
  enemy.SetdisableAttackToPlayer(false);
  SceneObject& wall = CreateObject("Wall");
  // Halfway along the line from the muzzle to the player's camera, so the wall stands right in the
  // path of the shot.
  wall.SetPosition((enemy.SpawnBulletPoint->Position() + player->_camera->Position()) / 2.0f);
  wall.Add<BoxCollider>();
  EXPECT_EQ(damageOfAShot(true), 0);
  player->IsDead = true;
  enemy.Fire();
  // Fire has been called five times on four bullets, and the count must end at 0 and not below.
  EXPECT_EQ(enemy.CurrentBullet, 0);
}

TEST_F(EnemiesTest, EveryEnemyKeepsShootingAndReloadingHoweverHeIsInterrupted) {
  EnterLevel(kStreetLevel);
  const auto& enemies = GetInScene<StagedFight>().enemies;
  std::vector<int> shots(enemies.size());
  for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->FireEvent.Add(*this, [&shots, i] { ++shots[i]; });
  // Thirty hits 0.7 s apart disturb each enemy for 21 seconds, at whatever point of shooting or
  // reloading he happens to be. The counts then start again from zero, so only shots fired after
  // the last hit prove that nobody got stuck.
  for (int hit = 0; hit < 30; ++hit) {
    for (const auto& enemy : enemies) enemy->_CurrentAnimator->SetTrigger("Hit");
    hands.Wait(0.7f);
  }
  std::ranges::fill(shots, 0);
  hands.Wait(25);
  EXPECT_THAT(shots, testing::Each(testing::Ge(4)));
}

TEST_F(EnemiesTest, AStandingGunmanNowFlinchesNowIsWingedWhenHit) {
  EnterLevel(kStreetLevel);
  for (const auto& enemy : roster->_allEnemyList) {
    // Enough health to outlive all sixteen shots; the maximum is raised along with it.
    enemy->_health->Max = 1000;
    enemy->_health->SetHealthAi(1000);
  }
  std::set<std::string> reactions;
  // Which reaction a hit brings is not fixed, so he is shot until both have been seen, sixteen
  // times at most.
  for (int shot = 0; shot < 16 && reactions.size() < 2; ++shot) {
    EnemyController& enemy = ShootAtEnemy(Part::Body);
    // Animator and state controller are set running here, because the reaction is watched as it
    // plays.
    enemy._CurrentAnimator->speed = 1;
    enemy._stateController->SetEnabled(true);
    // Returns false even when it finds a state, so the watch covers the full 0.6 s. The set keeps
    // names in alphabetical order, which the final check relies on.
    const auto watch = [&] {
      const std::string& state = enemy._CurrentAnimator->StateName();
      if (state == "Hit" || state == "Winged") reactions.insert(state);
      return false;
    };
    hands.WaitUntil(watch, 0.6f);
  }
  EXPECT_THAT(reactions, ElementsAre("Hit", "Winged"));
}

TEST_F(EnemiesTest, WhileHeAimsARiflemansFreeHandHoldsTheGunThatFollowsThePlayer) {
  EnterLevel(kRifleLevel);
  EnemyController& enemy = FirstOfKind("Ducker");
  const ArmSolver& arm = *enemy.currentArmIK;
  const SceneObject& muzzle = *enemy.SpawnBulletPoint;
  const SceneObject& head = *player->HeadTargetPoint;
  int aimedFrames = 0;
  int looseFrames = 0;  // with the solver off where it should be on, or on where it should be off
  float handOffGun = 0;
  float gunOffPlayer = 0;
  const auto watch = [&] {
    const bool aiming = StateOf(enemy) == "DuckerShoot";
    // Adds one for each frame in which the solver is on in DuckerDuck or off in DuckerShoot. Other
    // states are not judged.
    if (aiming || StateOf(enemy) == "DuckerDuck") looseFrames += arm.Enabled() != aiming;
    if (!aiming) return;
    ++aimedFrames;
    handOffGun = std::max(handOffGun, glm::distance(arm.hand->Position(), arm.target->Position()));
    // The angle between two unit vectors is the arc cosine of their dot product; the worst frame
    // is kept.
    const Vec3 towardsHead = Normalized(head.Position() - muzzle.Position());
    gunOffPlayer = std::max(gunOffPlayer, Degrees(std::acos(glm::dot(muzzle.Forward(), towardsHead))));
  };
  // He aims at the player both in his cover and as he leans out of it.
  hands.WaitUntil([&] { return watch(), false; }, 6);
  PressFocusButton();
  hands.WaitUntil([&] { return watch(), false; }, 4);
  hands.Up();
  // Without enough aimed frames the two largest values would stay at 0 and pass without having
  // measured anything.
  EXPECT_GT(aimedFrames, 20);
  EXPECT_EQ(looseFrames, 0);
  EXPECT_LT(handOffGun, 0.02f);
  EXPECT_LT(gunOffPlayer, 12);
}

TEST_F(EnemiesTest, ADuckerTurnsTheWayHisCoverFacesWhenHeDucksAndToThePlayerToShoot) {
  EnterLevel(kRifleLevel);
  EnemyController& enemy = FirstOfKind("Ducker");
  SceneObject& cover = *enemy._stateController->CoverPoint;
  // Turned by 50 degrees so that the cover's direction and the player's differ; otherwise one
  // heading could satisfy both checks.
  cover.SetEuler(cover.Euler() + Vec3{0, 50, 0});
  const auto yawOff = [&](Vec3 facing) {
    // Yaw is measured from +Z towards +X: a facing of (1, 0, 0) gives 90 degrees.
    return std::abs(DeltaAngle(enemy.Object().Euler().y, Degrees(std::atan2(facing.x, facing.z))));
  };
  ASSERT_TRUE(hands.WaitUntil([&] { return StateOf(enemy) == "DuckerShoot"; }, 8));
  EXPECT_LT(yawOff(player->Object().Position() - enemy.Object().Position()), 3);
  ASSERT_TRUE(hands.WaitUntil([&] { return StateOf(enemy) == "DuckerDuck"; }, 10));
  hands.Wait(0.5f);
  EXPECT_LT(yawOff(cover.Forward()), 1);
}

TEST_F(EnemiesTest, BarrelsSetEachOtherOffOnceAndCountEachLivingEnemyOnce) {
  EnterLevel(kStreetLevel);
  const Vec3 place = roster->_allEnemyList.front()->Object().Position();
  // The barrels stand 1 and 3 units to his right, so each is within 2 units of the other.
  Explosition& near = PutBarrel(place + kRight);
  Explosition& far = PutBarrel(place + kRight * 3.0f);
  Record(near.Exploded, "near");
  Record(far.Exploded, "far");
  far.ExplosionStart();
  // The far barrel has already set this one off, so a second start must add nothing to the
  // journal.
  near.ExplosionStart();
  EXPECT_THAT(journal, ElementsAre("far", "near"));
  EXPECT_GE(roster->_currentKilled, 1);
  // An enemy caught by both blasts would raise one of these counts twice if he were not counted
  // only once.
  EXPECT_EQ(player->EnvironmentKillStat, roster->_currentKilled);
}

// His graph may reach its dead state only after the body has been frozen, as when a blast kills him first.
TEST_F(EnemiesTest, AFrozenBodyIsNotLetGoAgainToDropThroughTheGround) {
  EnterLevel(kStreetLevel);
  EnemyController& enemy = ShootAtEnemy(Part::Head);
  hands.Wait(3.5f);
  const SceneObject& hips = enemy._Collider.front()->Object();
  const Vec3 lying = hips.Position();
  // Called by hand to stand in for the graph's late arrival. The hips must stay kinematic and
  // where they lay.
  enemy.RagdolActivate();
  hands.Wait(2);
  EXPECT_LT(glm::distance(hips.Position(), lying), 0.01f);
  EXPECT_TRUE(hips.Get<RigidBody>().IsKinematic());
}

TEST_F(EnemiesTest, AComboLastsWhileHitsFollowWithinASecond) {
  EnterLevel(kStreetLevel);
  // The hits count 1, 2, 3, and after the pause of 1.5 s the next one starts again at 1. So the
  // best combo is 3 and the current one 1.
  for (const float pause : {0.6f, 0.6f, 1.5f, 0.0f}) {
    player->_combo->ComboStart(player->Object());
    hands.Wait(pause);
  }
  EXPECT_EQ(player->PlayerMaxCombo, 3);
  EXPECT_EQ(player->_combo->IncreaseCurrentCombo, 1);
}

TEST_F(EnemiesTest, ARiderDiesOnceWhetherHeOrHisHorseIsShot) {
  EnterLevel(kRiderLevel);
  AdvanceToFight(1);
  const auto riders = FindAllInScene<HorseRiderController>();
  const int killed = roster->_currentKilled;
  // So that his death would end the battle.
  roster->_allEnemyList = {riders[0]->_enemyController};
  // No new enemies may arrive, or the single rider left in the list would not be the last.
  for (const Ref<WaveSpawner>& wave : roster->_waveSpawner) wave->SetSpawnEnemyActive(false);
  Record(roster->AllEnemiesDead, "won");

  // Three causes of death for one rider: his horse twice, then a blast. The small radius keeps the
  // blast close to him.
  riders[0]->HorseDead();
  riders[0]->HorseDead();
  Explosition& barrel = PutBarrel(riders[0]->Object().Position() + kUp);
  barrel.radius = 0.5f;
  barrel.mask = LayerMask::All();  // the dead too
  barrel.ExplosionStart();
  ASSERT_TRUE(riders[0]->_enemyController->_health->isDead);
  EXPECT_EQ(roster->_currentKilled, killed + 1);
  // A death that came through the horse adds to neither of the two counters.
  EXPECT_EQ(player->HorsemanKillNumber + player->EnvironmentKillStat, 0);
  EXPECT_EQ(journal.size(), 1u) << "the battle is won once";

  // The other order: the man dies first and the horse after him. That is still one kill, and this
  // time it counts as a horseman.
  Kill(*riders[1]->_enemyController);
  riders[1]->HorseDead();
  EXPECT_EQ(roster->_currentKilled, killed + 2);
  EXPECT_EQ(player->HorsemanKillNumber, 1);
  hands.Wait(5.2f);
  for (const HorseRiderController* rider : riders) EXPECT_FALSE(rider->Object().ActiveInHierarchy());
}

TEST_F(EnemiesTest, TheBossIsSizedByTheWeaponIntroducedAndFollowedWhenHeRetreats) {
  OpenLevel(kBossLevel);
  WeaponManager& weapons = *player->_weaponManager;
  KRV_Health& health = *Boss()._health;
  EXPECT_EQ(health.Max, 20 * player->_damage);
  TakeCover();
  WeaponData& pistol = *weapons.weaponDataCenter->weaponData.at(
      weapons.ReturnWeaponIndexByName(weapons.SelectedPistolIndex, WeaponType::Pistol));
  pistol.Damage = 12.7f;
  WeaponManager::OnWeaponSwitch();
  // The damage is cut to a whole number before it is multiplied: 20 * 12 = 240, where 12.7 itself
  // would give 254.
  EXPECT_EQ(health.HealthAi(), 240);

  AdvanceToFight(1);
  // His introduction takes the screen and every touch, and nothing else shows over it.
  const auto onStage = [&] {
    // In order: the touch block, the aiming dot, the boss's indicator and the dead eye button.
    // During the introduction only the first is on, and afterwards all but the first.
    return std::vector{Sight::Shown("TouchBlock") != nullptr, player->_sniperDot->ActiveSelf(),
                       Boss().IndicatorOn->Object().ActiveSelf(), player->_DeadEyeButtonParent->ActiveSelf()};
  };
  EXPECT_THAT(Sight::Texts(), Contains(roster->BossName));
  EXPECT_EQ(Gunman::ReadyPlayer(), nullptr);
  EXPECT_THAT(onStage(), ElementsAre(true, false, false, false));
  hands.Wait(2.5f);
  EXPECT_THAT(onStage(), ElementsAre(false, true, true, true));
  ASSERT_NE(Gunman::ReadyPlayer(), nullptr);

  // 240 - 119 leaves 121, just over half, and he stays. One point more makes 120, exactly half,
  // and he retreats. The shots at the sky take no health themselves, so these numbers hold.
  health.HealthDecrease(119);
  ShootAtTheSky();
  hands.Wait(2);
  EXPECT_FALSE(player->PlayerIsMoving);
  health.HealthDecrease(1);
  ShootAtTheSky();
  AwaitCover(*FindAllInScene<StagedFight>(Inactive::Include).back());
  // After the move there must be somebody to shoot at again, or the fight could not go on.
  EXPECT_TRUE(hands.WaitUntil([&] { return bot.gunman.ChooseTarget(*player) != nullptr; }, 6));
}

TEST_F(EnemiesTest, TheBossIsNamedInLargeLettersFromTheFirstMomentsOfHisIntroduction) {
  // How far it is shrunk to its rectangle, and how tall its letters then stand on the screen, in pixels.
  const auto fit = [](const UiText& text) {
    // The tighter of width and height decides. A room of 300 by 60 for a text of 400 by 50 gives
    // 0.75 and 1.2, so 0.75; the scale never goes above 1.
    const Vec2 room = text.Object().Get<UiRect>().Size() / text.PreferredSize();
    return std::clamp(std::min(room.x, room.y), text.format.smallestScale, 1.f);
  };
  const auto letterPixels = [&](const UiText& text) {
    return text.format.size * fit(text) * text.Object().WorldScale().y * Service<Interface>().PixelsPerUnit();
  };
  const auto name = [&]() -> const UiText* {
    for (const UiText* text : FindAllInScene<UiText>())
      if (text->Text() == roster->BossName) return text;
    return nullptr;
  };
  for (const auto& [width, height] : {std::pair{432, 960}, {960, 432}}) {
    EnterLevel(kBossLevel);
    SetScreenSize(width, height);
    // Done here and not through AdvanceToFight, which would wait for the player to be seated,
    // while the times below count from the moment the name appears.
    for (const Ref<EnemyController>& enemy : FindAllInScene<StagedFight>(Inactive::Include).front()->enemies)
      Kill(*enemy);
    ASSERT_TRUE(hands.WaitUntil([&] { return name() != nullptr; }, 20));
    float seconds = 0;
    for (const float at : {0.25f, 2.2f}) {
      SCOPED_TRACE(fmt::format("{} s into it at {}x{}", at, width, height));
      // The times count from the start, so only the rest is waited for: 0.25 s first, then 1.95 s.
      hands.Wait(at - std::exchange(seconds, at));
      ASSERT_TRUE(name());
      Snapshot(fmt::format("boss-title-{}s-{}x{}", at, width, height));
      EXPECT_TRUE(name()->FitsRect());
      // That makes 48 pixels on the upright screen and 21.6 on the wide one.
      EXPECT_GE(letterPixels(*name()), height / 20.f) << "a twentieth of the screen's height";
      if (width > height) {
        EXPECT_EQ(fit(*name()), 1) << "at its full size where the window is wide";
      }
    }
  }
  // Back to the upright size that the loop began with.
  SetScreenSize(432, 960);
}

TEST_F(EnemiesTest, ABossWhoDiesAsHeRetreatsLeavesThePlayerInHisCoverAndTheStagesComeLate) {
  EnterLevel(kBossLevel);
  AdvanceToFight(1);
  hands.Wait(2.5f);
  // Far below half, so the next shot starts his retreat even though it hits nothing.
  Boss()._health->SetHealthAi(1);
  ShootAtTheSky();
  // Taken before the boss dies, so that a later walk to the next cover would show.
  const Vec3 seat = player->Object().Position();
  Record(roster->LevelCompleted01Public->CustomEvents, "1");
  Record(roster->LevelCompleted02Public->CustomEvents, "2");
  Record(roster->LevelCompleted03Public->CustomEvents, "3");
  Kill(Boss());
  // The waits add up to 4.9, 5.1, 5.6 and 6.6 seconds after his death, with one more stage
  // expected at each step from the second on.
  for (const auto& [wait, stages] : {std::pair{4.9f, 0u}, {0.2f, 1u}, {0.5f, 2u}, {1.0f, 3u}}) {
    hands.Wait(wait);
    EXPECT_EQ(journal.size(), stages);
  }
  EXPECT_EQ(player->Object().Position(), seat);
}

TEST_F(EnemiesTest, AChaptersStoryIsToldOnceAndTakesTwoTapsToClose) {
  OpenLevel(13);
  Tap("Story/Continue");
  EXPECT_THAT(Sight::Texts(), Contains(HasSubstr("canyon")));
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  Tap("Story/Continue");
  EXPECT_FALSE(Sight::Shown("Story/Card"));
  // The story of level 13 has just been told and must not come again. Level 133 is 11 * 12 + 1, so
  // it opens a chapter as 13 does, and its story is still new.
  for (const auto& [level, told] : {std::pair{13, false}, {1, false}, {14, false}, {133, true}}) {
    OpenLevel(level);
    EXPECT_EQ(Sight::Shown("Story/Card") != nullptr, told) << level;
  }
}

TEST_F(EnemiesTest, TheTutorialCoachesThroughFiveBottlesAndLaterRoundsGoWithoutIt) {
  EnterLevel(1);
  EXPECT_TRUE(Sight::Shown("Coach/CoachPress"));
  // He moves on only after the bottles, so his first movement marks the end of the lesson.
  ASSERT_TRUE(bot.PlayUntil([&] { return player->PlayerIsMoving; }));
  EXPECT_EQ(roster->BreakBottles, 5);
  EXPECT_FALSE(Sight::Shown("Coach"));

  // These lie 36 and 72 levels past the first; the five bottles come again, but with no coach.
  for (const int level : {37, 73}) {
    EnterLevel(level);
    EXPECT_TRUE(player->_Rifle);
    EXPECT_FALSE(Sight::Shown("Coach"));
    ASSERT_TRUE(bot.PlayUntil([&] { return roster->BreakBottles == 5; })) << level;
  }
}

TEST_F(EnemiesTest, EitherButtonClosesABoosterTutorial) {
  EnterLevel(kStreetLevel);
  player->_uiWindowManager->HealPackTutorial();
  Tap("HealTutorial/GotIt");
  player->_uiWindowManager->DeadEyeTutorial();
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  Tap("DeadEyeTutorial/Close");
  // With both windows closed he must be able to play again.
  EXPECT_NE(Gunman::ReadyPlayer(), nullptr);
}

}  // namespace
