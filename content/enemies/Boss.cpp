/*
 * Puts the boss into a level and carries him from fight to fight. AddBoss picks out the fights
 * that have hide points for him, builds him at the first and enters him in the roster. Reaching
 * that fight's cover starts his title and, a little later, his alarm; when his camera switches
 * off, the health bar and booster buttons appear. Health thresholds then send him on to the next
 * of his fights, and the player's cover with him. The level must describe a boss and give him hide
 * points in at least one fight.
 */
#include "content/enemies/Boss.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/enemy/HealthBarDisable.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/HealthBarCheckEvent.h"
#include "content/enemies/Behaviours.h"
#include "content/enemies/Gunman.h"
#include "content/enemies/StagedFight.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/Numbers.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/events/TimedRelays.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kSize = 1.22f;
constexpr int kMagazine = 4;
constexpr int kHidePoints = 3;
constexpr int kCameraPriority = 100;
constexpr float kTakesAimAfter = 1.3f;  // seconds into his introduction, so that it ends down his barrel

std::vector<Ref<SceneObject>> AddHidePoints(SceneObject& parent, const std::vector<Placement>& hides) {
  std::vector<Ref<SceneObject>> points;
  // The places repeat until there are enough: two of them, 0 and 1, give 0, 1, 0. An empty list
  // would divide by zero, so callers pass only fights that have some.
  for (int i = 0; i < kHidePoints; ++i) points.emplace_back(AddPoint(parent, hides[i % hides.size()]));
  return points;
}

EnemyController& BuildBoss(SceneObject& post, const SceneFrame& frame, const BossDescription& description,
                           const std::vector<Placement>& hides) {
  // The remainder keeps the outfit within the list: with three looks, outfit 4 takes look 1.
  const GunmanKit kit{.look = kBossLooks.at(description.outfit % kBossLooks.size()), .size = kSize};
  EnemyController& boss =
      BuildFootman(post, frame.catalog, kit, *frame.catalog.Get<Behaviours>().boss, hides.front());
  boss._boss = true;
  // Both counts are set, so he starts with a full magazine; his behaviour shoots before it ever
  // reloads.
  boss.StartBullet = boss.CurrentBullet = kMagazine;
  boss._stateController->HidePoints = AddHidePoints(post, hides);
  // He is built at the first hide point, number 0, so his first run has to aim for number 1.
  boss._stateController->nextWayPoint = 1;
  ThrowWhenKilled(boss, kKnockBack * 1.4f);
  return boss;
}

// In place of the small bar over his head.
SceneObject& AddHealthBar(SceneObject& screen, EnemyController& boss, const std::string& name) {
  constexpr Vec2 kBarSize{720, 54};
  // The search includes inactive objects, since the small bar may be switched off at this time.
  // The result is used unchecked, so the footman must come with one.
  Destroy(boss.Object().FindInChildren<HealthBarDisable>(Inactive::Include)->Object());
  SceneObject& bar = kit::Group(screen, "BossHealth", {30, 850}, kBarSize);
  AddHealthFillings(bar, *boss._health, kBarSize);
  kit::Icon(bar, "boss", {-kBarSize.x / 2 - 20, 8}, 130);
  kit::Value(bar, "Name", {0, 62}, {600, 64}, kit::Light().Name(), name);
  kit::PopIn(bar);
  // Hidden until WireEntrance's handler shows it at the end of his introduction; his death hides
  // it again.
  bar.SetActive(false);
  boss.DeadEvent.Wire(bar, &SceneObject::SetActive, false);
  return bar;
}

// It closes in on him, from a little below.
SceneObject& AddCamera(SceneObject& post, const Placement& place) {
  // The offsets are in his own placement: 5.6 in front, half a unit to the side and just below the
  // point it looks at. The move of 1.7 brings it from about 5.6 away to 3.9.
  SceneObject& camera = post.AddChild("BossCamera", place.ToWorld({0.5f, 1.6f, 5.6f}));
  camera.LookAt(place.ToWorld({0, 1.65f, 0}));
  camera.Add<VirtualCamera>(kCameraPriority, 45).blendSeconds = 0.5f;
  camera.Add<OnEnableEvent>().OnEnableEvents.Wire(camera, [&camera] {
    tween::Move(camera, camera.Position() + camera.Forward() * 1.7f, 2.5f).Eased(Ease::OutSine);
  });
  camera.SetActive(false);
  return camera;
}

void WireEntrance(const SceneFrame& frame, EnemyController& boss, StagedFight& fight,
                  SceneObject& healthBar) {
  auto& aimLater = fight.Object().Add<WaitAndRaiseEvent>();
  // The alarm only makes him take aim. His volley waits another 1.3 seconds before the first shot,
  // so that comes about 2.6 seconds after the player arrives.
  aimLater.WaitTime = kTakesAimAfter;
  aimLater.OnRaiseEvents.Wire(boss, [&boss] { RaiseAlarm(boss); });

  Event<>& arrived = fight.cover->Get<PlayerTrigger>().EnterArea;
  arrived.Wire(frame.Manager<UiWindowManager>(), &UiWindowManager::BossTextAnimationStart);
  arrived.Wire(aimLater, &WaitAndRaiseEvent::WaitAndRaise);
  // Read back from the roster, so AddBoss must have stored the camera there before this runs.
  SceneObject& camera = *frame.Manager<EnemyLevelManager>().BossCamera;
  camera.Add<OnDisableEvent>().OnDisableEvents.Wire(healthBar, &SceneObject::SetActive, true);

  // The booster buttons would show through his title's band, and take no touch while he is introduced.
  const auto showBoosters = [player = Ref{frame.Manager<PlayerController>()}](bool shown) {
    // Checked at each call, because the handler holds on to the player beyond this function and
    // the buttons need not exist.
    if (player && player->_DeadEyeButtonParent) player->_DeadEyeButtonParent->SetActive(shown);
  };
  // Get relies on the relay that AddCamera added; the disable relay was added just above.
  camera.Get<OnEnableEvent>().OnEnableEvents.Wire(camera, [showBoosters] { showBoosters(false); });
  camera.Get<OnDisableEvent>().OnDisableEvents.Wire(camera, [showBoosters] { showBoosters(true); });
}

// He spends an equal share of his health at each of his fights. `stands` are their indices.
void AddRetreats(SceneObject& post, const SceneFrame& frame, const LevelDescription& level,
                 EnemyController& boss, const std::vector<Ref<StagedFight>>& fights,
                 const std::vector<int>& stands) {
  auto& retreats = post.Add<HealthBarCheckEvent>();
  retreats._health = boss._health;
  retreats.stateController = boss._stateController;
  retreats.RunHidePointState = frame.catalog.Get<Behaviours>().bossRetreat;
  retreats._player = frame.Manager<PlayerController>();
  // Begins at 1 because he is built at his first stand and needs no threshold to get there. With a
  // single stand there are none at all.
  for (int stand = 1; stand < CountOf(stands); ++stand) {
    const FightDescription& next = level.fights[stands[stand]];
    CheckHealtEvent& threshold = retreats.checkHealtEvents.emplace_back();
    // The share of health left when he goes: with three stands he leaves the first at 2/3 and the
    // second at 1/3.
    threshold.FireTime = 1 - static_cast<float>(stand) / static_cast<float>(stands.size());
    threshold.HidePointMove = AddHidePoints(post, next.bossHides);
    threshold.CoverPoint = threshold.HidePointMove.front();
    // The guards belong to the stand he is leaving, while the cover and the camera angle belong to
    // the one he goes to.
    threshold.EnemyController = fights[stands[stand - 1]]->enemies;
    threshold.PlayerCoverPoint = fights[stands[stand]]->cover;
    threshold.RotatePlayerCameraAngle = next.cover.seat.yaw;
    // A guard can also die by dynamite or a volley, after which no shot would look at the threshold.
    for (const Ref<EnemyController>& guard : threshold.EnemyController) {
      guard->DeadEvent.Wire(retreats, &HealthBarCheckEvent::CheckHealth);
    }
  }
}

}  // namespace

void AddBoss(const SceneFrame& frame, const LevelDescription& level,
             const std::vector<Ref<StagedFight>>& fights) {
  std::vector<int> stands;
  for (int index = 0; index < CountOf(fights); ++index) {
    // `fights` and the level's own list run in parallel, so one index serves both. If only fights
    // 1 and 4 have hide points for him, `stands` is {1, 4}.
    if (!level.fights[index].bossHides.empty()) stands.push_back(index);
  }
  StagedFight& first = *fights[stands.front()];
  const std::vector<Placement>& firstHides = level.fights[stands.front()].bossHides;
  SceneObject& post = first.Object().AddChild("BossPost");
  EnemyController& boss = BuildBoss(post, frame, *level.boss, firstHides);

  auto& roster = frame.Manager<EnemyLevelManager>();
  roster.IsBossLevel = true;
  roster.BossName = level.boss->name;
  roster.BossCamera = AddCamera(post, firstHides.front());
  // Should he die before he retreats, the groups move the player on instead of the thresholds.
  for (const int stand : stands) roster._enemyGroupChecks[stand]._EnemyGroup.emplace_back(boss);

  // The bar goes on the screen of the first stand's player, and is made here so that the entrance
  // can be wired to show it.
  WireEntrance(frame, boss, first, AddHealthBar(*first.player->InGame, boss, level.boss->name));
  AddRetreats(post, frame, level, boss, fights, stands);
}
