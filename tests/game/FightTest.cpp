/*
 * Drives a battle by touch for the tests built on it. OpenLevel launches a level and fetches the
 * player and the roster, TakeCover lets the bot play until the player is ready and fetches both
 * again, and the shooting helpers then press, drag and lift one finger. They work on `player`, so
 * OpenLevel has to come first. A wait that runs out throws, which ends the test.
 */
#include "tests/game/FightTest.h"

#include "battle/enemy/EnemyController.h"
#include "battle/hits/HeadShot.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiControl.h"
#include "toolkit/ai/StateController.h"

namespace {

constexpr float kPatienceSeconds = 20;

}  // namespace

void FightTest::OpenLevel(int level) {
  SaveAtLevel(level);
  Launch();
  player = GetInScene<PlayerController>();
  roster = player->_enemyLevelManager;
}

void FightTest::TakeCover() {
  if (!bot.PlayUntil([] { return Gunman::ReadyPlayer() != nullptr; })) {
    throw std::runtime_error("he never reached a cover");
  }
  // His errands, such as a visit to a house, may have taken him through other scenes on the way.
  player = GetInScene<PlayerController>();
  roster = player->_enemyLevelManager;
  hands.Wait(1);
}

void FightTest::PressFocusButton() {
  if (!hands.WaitUntil([] { return Gunman::ReadyPlayer() != nullptr; }, kPatienceSeconds)) {
    throw std::runtime_error("the focus button does not come");
  }
  hands.Down(*Sight::PointOf(player->_focusButton->Get<UiControl>()));
}

void FightTest::ShootAtTheSky() {
  PressFocusButton();
  hands.DragBy({0, 500});
  hands.Wait(0.4f);
  hands.Up();
}

EnemyController& FightTest::ShootAtEnemy(Part part) {
  // The share goes to one extreme, and inSight still checks the collider itself: an object with a
  // HeadShot counts as the head, one without it as the body.
  bot.gunman.headShotShare = part == Part::Head ? 1 : 0;
  Ref<Collider> target;
  const auto inSight = [&] {
    target = Gunman::ReadyPlayer() ? bot.gunman.ChooseTarget(*player) : nullptr;
    return target && (target->Object().Find<HeadShot>() != nullptr) == (part == Part::Head);
  };
  if (!hands.WaitUntil(inSight, kPatienceSeconds)) throw std::runtime_error("no enemy shows himself");
  auto& enemy = *target->Object().FindInParents<EnemyController>();
  // He holds still for it.
  enemy._CurrentAnimator->speed = 0;
  enemy._stateController->SetEnabled(false);
  if (enemy._pathAgent) enemy._pathAgent->SetEnabled(false);
  if (!bot.gunman.ShootAt(target)) throw std::runtime_error("the sights never found him");
  return enemy;
}
