/*
 * Turns a level's first fight into target practice and leads from it to the second. Each broken
 * bottle is reported to the roster; when the roster declares the tutorial completed, a short pause
 * follows and the player is called to the second fight's cover. Until that fight begins, the
 * player's blood effect and warning text are replaced or taken away. The level must therefore have
 * at least two fights, built before AddTutorial is called.
 */
#include "content/enemies/Tutorial.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/enemies/Coach.h"
#include "content/enemies/StagedFight.h"
#include "content/enemies/Targets.h"
#include "content/levels/LevelDescription.h"
#include "content/scenes/SceneFrame.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/progress/TutorialChanger.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/events/TimedRelays.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/pool/Spawners.h"

namespace {

using Bottles = std::vector<Ref<SceneObject>>;

// Seconds between the end of the tutorial and the call to the next cover.
constexpr float kPauseAfterLastBottle = 1;

// Returns the bottles themselves, not their stands. The number of bottles so far serves as the
// look, so neighbours differ.
Bottles AddBottles(SceneObject& variant, const SceneFrame& frame, const std::vector<Vec3>& positions) {
  Bottles bottles;
  for (const Vec3& position : positions) {
    KRV_Health& bottle = AddBottle(variant, frame.catalog, position, static_cast<int>(bottles.size()));
    bottle.Dead.Wire(frame.Manager<EnemyLevelManager>(), &EnemyLevelManager::ShotBottles);
    bottles.emplace_back(bottle.Object());
  }
  return bottles;
}

// One after another, as if a kick ran along the plank.
void MakeHop(SceneObject& variant, const Bottles& bottles) {
  // The list is copied into the handler, since it runs when the variant starts, long after the
  // caller's list is gone.
  variant.Add<StartEvent>().StartEvents.Wire(variant, [bottles] {
    float delay = 0;
    for (const Ref<SceneObject>& bottle : bottles) {
      // The stand is moved rather than the bottle, so that the shards burst at the height where
      // the bottle was hit.
      SceneObject& withShards = *bottle->Parent();
      tween::MoveLocalY(withShards, withShards.LocalPosition().y + 0.7f, 0.7f)
          .Looped(kEndless, LoopKind::Yoyo)
          .Delayed(delay);
      // Each bottle sets off a quarter of a second after the one before: the third one starts at
      // 0.5.
      delay += 0.25f;
    }
  });
}

// All three variants stand at the same positions, so no more than one should be active at a time.
// The first is left on and the others are off until the changer picks one.
void AddVariants(const SceneFrame& frame, StagedFight& range, const std::vector<Vec3>& positions) {
  auto& changer = frame.Manager<TutorialChanger>();
  changer._saveLoadManager = frame.Manager<SaveLoadManager>();
  changer._playerController = range.player;
  changer.Tutorial01 = range.Object().AddChild("Tutorial01");
  changer.Tutorial02 = range.Object().AddChild("Tutorial02");
  changer.Tutorial03 = range.Object().AddChild("Tutorial03");
  changer.Tutorial02->SetActive(false);
  changer.Tutorial03->SetActive(false);

  AddCoach(*changer.Tutorial01, *range.player, AddBottles(*changer.Tutorial01, frame, positions));
  AddBottles(*changer.Tutorial02, frame, positions);
  MakeHop(*changer.Tutorial03, AddBottles(*changer.Tutorial03, frame, positions));
}

// Bottles count as enemies to a shot, but they do not bleed, and nobody need take cover from them.
void KeepThePeace(PlayerController& player, StagedFight& until) {
  // A reference to the spawner's own field: the exchange below puts the ground effect into it and
  // hands back the blood for later.
  Ref<ObjectTemplate>& hitEffect = player._bloodParticle->SpawnThisObject;
  const Ref<ObjectTemplate> blood = std::exchange(hitEffect, player._GroundParticle->SpawnThisObject);
  const Ref<SceneObject> warning = std::exchange(player._attentionText, nullptr);
  // The originals live in this handler, by value, until the second fight begins. A fight raises
  // Began once, so they are put back once.
  until.Began.Wire(player, [&player, blood, warning] {
    player._bloodParticle->SpawnThisObject = blood;
    player._attentionText = warning;
  });
}

}  // namespace

void AddTutorial(const SceneFrame& frame, const LevelDescription& level,
                 const std::vector<Ref<StagedFight>>& fights) {
  StagedFight& range = *fights.front();
  AddVariants(frame, range, level.fights.front().bottles);

  KeepThePeace(*range.player, *fights.at(1));

  auto& pause = range.Object().Add<WaitAndRaiseEvent>();
  pause.WaitTime = kPauseAfterLastBottle;
  // If the second fight has already begun by then, the call does nothing.
  pause.OnRaiseEvents.Wire(*fights.at(1), &StagedFight::CallPlayer);

  auto& roster = frame.Manager<EnemyLevelManager>();
  auto& analytics = frame.Manager<OstraAnalytics>();
  range.Began.Wire(analytics, &OstraAnalytics::TutorialStepStarted, std::string{"Bottles"});
  roster.TutorialCompleted.Wire(analytics, &OstraAnalytics::TutorialStepCompleted);
  roster.TutorialCompleted.Wire(pause, &WaitAndRaiseEvent::WaitAndRaise);
}
