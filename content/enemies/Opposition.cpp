/*
 * Fills a level with its enemies and strings the fights together. BuildOpposition prepares the
 * roster, hands a duel to its own builder and otherwise runs OppositionBuilder once. That makes
 * the fights in the level's order, gives the roster a group for each, adds a boss or tutorial, and
 * wires the chain in which the death of one group calls the player to the next fight. A wave comes
 * last, because it counts the enemies already placed.
 */
#include "content/enemies/Opposition.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/props/ObjectMovement.h"
#include "battle/riders/HorseRiderController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/WaveSpawner.h"
#include "content/enemies/Behaviours.h"
#include "content/enemies/Boss.h"
#include "content/enemies/Duel.h"
#include "content/enemies/Rider.h"
#include "content/enemies/Roster.h"
#include "content/enemies/StagedFight.h"
#include "content/enemies/StoryCard.h"
#include "content/enemies/Targets.h"
#include "content/enemies/Tutorial.h"
#include "content/enemies/Waves.h"
#include "content/levels/Scenery.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr float kPatrolSpeed = 1.5f;
constexpr float kHorseEscapeMetres = 25;
constexpr float kPerchHeight = 1.5f;     // from which a lookout falls forwards, off his perch
const Vec3 kOffThePerch{0, 2.4f, 4.4f};  // m/s; it has to undo a ragdoll's own backward topple

// Lives for the one Build call, while the handlers it wires go on being called later. They must
// capture scene objects or values, and not `this`.
class OppositionBuilder {
 public:
  OppositionBuilder(const SceneFrame& frame, const LevelDescription& level, const Scenery& scenery,
                    const PlayerRig& rig)
      : _frame(frame),
        _level(level),
        _rig(rig),
        _roster(frame.Manager<EnemyLevelManager>()),
        _root(frame.root.AddChild("Opposition")),
        _ground(AddGround(scenery)) {}

  // The level's fights, the rig's coverTargets, _fights and _enemyGroupChecks are joined by index,
  // so their order has to match. The level needs at least one fight, and a cover target for each.
  void Build() {
    for (size_t index = 0; index < _level.fights.size(); ++index)
      AddFight(_level.fights[index], *_rig.coverTargets[index]);
    for (const Ref<StagedFight>& fight : _fights) _roster._enemyGroupChecks.push_back({fight->enemies});
    if (_level.kind == LevelKind::Boss) AddBoss(_frame, _level, _fights);
    if (_level.kind == LevelKind::Tutorial) AddTutorial(_frame, _level, _fights);
    ChainFights();
    if (_level.fights.back().wave) AddWave(*_level.fights.back().wave);
  }

 private:
  // Where the fallen are left. On a ride it slides with the land, but never jumps back as that does.
  SceneObject& AddGround(const Scenery& scenery) {
    // Far enough not to be reached in play: at 10 m/s it takes 10,000 s.
    constexpr float kEndlessMetres = 1e5f;
    SceneObject& ground = _root.AddChild("Fallen");
    if (const auto* land = scenery.land->Find<ObjectMovement>()) {
      auto& slide = ground.Add<ObjectMovement>();
      slide.speed = land->speed;
      slide.targetHeight = kEndlessMetres;
      slide.MoveStart = true;
    }
    return ground;
  }

  void AddFight(const FightDescription& description, SceneObject& cover) {
    auto& fight = _root.AddChild("Fight").Add<StagedFight>();
    fight.player = _rig.controller;
    fight.cover = cover;
    for (const EnemyDescription& enemy : description.enemies) {
      EnemyController& built = AddEnemy(fight.Object().AddChild("Post"), enemy);
      built._disableAttackToPlayer = _level.kind == LevelKind::Bonus;
      fight.enemies.emplace_back(built);
    }
    // Barrels go under the root, not the fight, so they stay in place when ChainFights puts the
    // later fights to sleep.
    for (const Vec3& barrel : description.barrels) AddExplosiveBarrel(_root, _frame.catalog, barrel);
    // Each fight hears of every departure, and begins when the player sets off for its own cover.
    _rig.controller->SettingOff.Wire(fight, [&fight](Ref<SceneObject> destination) {
      if (destination == fight.cover) fight.Begin();
    });
    _fights.emplace_back(fight);
  }

  EnemyController& AddEnemy(SceneObject& post, const EnemyDescription& description) {
    if (description.kind == EnemyKind::Rider) return AddRider(post, description);

    const auto& behaviours = _frame.catalog.Get<Behaviours>();
    const Ref<State> behaviour = description.kind == EnemyKind::Ducker   ? behaviours.ducker
                                 : description.kind == EnemyKind::Patrol ? behaviours.patrol
                                                                         : behaviours.lookout;
    const GunmanKit kit{.look = BanditLook(description.outfit), .rifle = description.rifle};
    EnemyController& enemy = BuildFootman(post, _frame.catalog, kit, *behaviour, description.place);
    enemy._pathAgent->maxSpeed = kPatrolSpeed;
    AddRoute(post, *enemy._stateController, description.route);
    // A place at exactly 1.5 m already throws him forwards; at 1.4 m he goes backwards.
    ThrowWhenKilled(enemy, description.place.position.y >= kPerchHeight ? kOffThePerch : kKnockBack);
    return enemy;
  }

  EnemyController& AddRider(SceneObject& post, const EnemyDescription& description) {
    RiderRoute route{description.place, description.route,
                     description.place.ToWorld(-kForward * kHorseEscapeMetres)};
    // Set after the escape point has been worked out, so that point lies 25 m behind the heading
    // in the description, not behind the chase heading.
    if (_level.IsRide()) route.start.yaw = kChaseHeading;
    EnemyController& enemy =
        BuildRider(post, _frame.catalog, {description.outfit, description.rifle, _level.IsRide()}, route);
    enemy.Object().Get<HorseRiderController>().ParentToEnvironment = _ground;
    return enemy;
  }

  void ChainFights() {
    _frame.Manager<Moments>().levelStarted.Wire(*_fights.front(), &StagedFight::CallPlayer);
    // The roster counts the enemies that are active when it wakes; the later fights go to sleep right after.
    Event<>& counted = _roster.Object().Add<AwakeEvent>().AwakeEvents;
    for (size_t index = 1; index < _fights.size(); ++index) {
      StagedFight& next = *_fights[index];
      counted.Wire(next.Object(), &SceneObject::SetActive, false);
      // With three fights, group 0 calls the player to fight 1 and group 1 to fight 2. If the
      // roster has no enemy left, he is not called.
      _roster._enemyGroupChecks[index - 1].AllGroupDead.Wire(next, [&next, roster = Ref{_roster}] {
        if (!roster->_allEnemyList.empty()) next.CallPlayer();
      });
    }
  }

  void AddWave(const WaveDescription& wave) {
    int placed = 0;
    for (const Ref<StagedFight>& fight : _fights) placed += CountOf(fight->enemies);
    // The boss is not in the fights' lists: fights of 3 and 4 give 7, and he makes it 8.
    if (_level.kind == LevelKind::Boss) ++placed;

    WaveSpawner& spawner = BuildWave(_root, _frame, wave, {_ground, _level.IsRide(), placed});
    spawner.SpawnEnemyActive = false;
    _fights.back()->Began.Wire(spawner, &WaveSpawner::SetSpawnEnemyActive, true);

    // The only enemy in sight is not the last one while more are to come.
    PlayerController& player = *_rig.controller;
    // With 7 placed and 5 to come, the count is 11, when one of the 12 is left. The handler then
    // puts back the player's earlier setting. That is captured here, before the last line
    // overwrites it with true; the other way round it would be lost.
    EnemyKillEvents& oneLeft =
        _roster._enemyKillEvents.emplace_back(EnemyKillEvents{placed + wave.count - 1});
    oneLeft.KilledEnemyEarly.Wire(player, [&player, cancelled = player.LastSlowMotionBulletCancel] {
      player.LastSlowMotionBulletCancel = cancelled;
    });
    player.LastSlowMotionBulletCancel = true;
  }

  const SceneFrame& _frame;
  const LevelDescription& _level;
  const PlayerRig& _rig;
  EnemyLevelManager& _roster;
  SceneObject& _root;
  // Declared after _root, because its initialiser calls AddGround, which uses _root.
  SceneObject& _ground;
  std::vector<Ref<StagedFight>> _fights;
};

}  // namespace

void BuildOpposition(const SceneFrame& frame, const LevelDescription& level, const Scenery& scenery,
                     const PlayerRig& rig) {
  EnemyLevelManager& roster = SetUpRoster(frame);
  if (!level.IsRide()) AddStoryCard(frame);
  // A duel leaves here, so this function neither wires the win screen for it nor runs the builder.
  if (level.kind == LevelKind::Duel) return BuildDuel(frame, level.fights.front(), rig);
  roster.AllEnemiesDead.Wire(roster, &EnemyLevelManager::WinScreenStoryPictures);
  OppositionBuilder{frame, level, scenery, rig}.Build();
}
