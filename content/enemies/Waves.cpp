/*
 * Sets up spawners that send reinforcements into a fight. The enemies are described once, as
 * templates shared through the catalog, and a spawner gets the list that suits its wave along with
 * the points where they enter and where they go. Men on foot need just entrances and posts; riders
 * also need a circuit, a heading, a place to flee to and the ground.
 */
#include "content/enemies/Waves.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/WaveSpawner.h"
#include "content/enemies/Behaviours.h"
#include "content/enemies/Rider.h"
#include "content/scenes/SceneFrame.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"

namespace {

using Templates = std::vector<Ref<ObjectTemplate>>;

constexpr int kCircuitPoints = 3;  // of a rider; the spawner puts them on its posts

// The templates of reinforcements, one of each kind for every outfit.
struct Reinforcements {
  // Each list has one template per outfit, in the order of the outfits, so an index into a list is
  // also an outfit. The builders run later, at spawning, and hold the catalog by reference, so it
  // must outlive them.
  explicit Reinforcements(const Catalog& catalog) {
    for (int outfit = 0; outfit < CountOf(kBanditLooks); ++outfit) {
      duckers.emplace_back(CreateTemplate("Reinforcement", [&catalog, outfit](SceneObject& post) {
        EnemyController& enemy = BuildFootman(post, catalog, {.look = BanditLook(outfit)},
                                              *catalog.Get<Behaviours>().reinforcement, {});
        ThrowWhenKilled(enemy, kKnockBack);
        RaiseAlarm(enemy);
      }));
      riders.emplace_back(RiderTemplate(catalog, {.outfit = outfit}));
      pursuers.emplace_back(RiderTemplate(catalog, {.outfit = outfit, .chasing = true}));
    }
  }

  static ObjectTemplate& RiderTemplate(const Catalog& catalog, RiderKit kit) {
    return CreateTemplate("MountedReinforcement", [&catalog, kit](SceneObject& post) {
      // The three circuit points are placeholders at the origin, there so that the brain has
      // points for the spawner to move.
      RaiseAlarm(BuildRider(post, catalog, kit,
                            {.circuit = std::vector<Vec3>(kCircuitPoints), .comesFromAfar = true}));
    });
  }

  Templates duckers, riders, pursuers;
};

std::vector<Ref<SceneObject>> AddPoints(SceneObject& parent, const std::vector<Placement>& places) {
  std::vector<Ref<SceneObject>> points;
  for (const Placement& place : places) points.emplace_back(AddPoint(parent, place));
  return points;
}

}  // namespace

WaveSpawner& BuildWave(SceneObject& parent, const SceneFrame& frame, const WaveDescription& wave,
                       const WaveSetting& setting) {
  const auto& templates = frame.catalog.Get<Reinforcements>();
  SceneObject& object = parent.AddChild("Wave");
  auto& spawner = object.Add<WaveSpawner>();
  spawner.enemyLevelManager = frame.Manager<EnemyLevelManager>();
  spawner._player = frame.Manager<PlayerController>().Object();
  spawner.EnemySpawnLimit = wave.count;
  spawner.SpawnPoints = AddPoints(object, wave.entrances);
  // Wrapped to the length of the template lists, so a caller may keep counting outfits from wave
  // to wave.
  spawner.destPoint = setting.firstOutfit % CountOf(kBanditLooks);
  if (wave.kind != EnemyKind::Rider) {
    spawner.Enemy = templates.duckers;
    spawner.GoPoint = AddPoints(object, wave.posts);
    return spawner;
  }

  spawner.Enemy = setting.chasing ? templates.pursuers : templates.riders;
  spawner._EnvirenmentParentForHorse = setting.ground;
  // In a chase all face the way of travel; otherwise the whole wave takes the yaw of its first
  // entrance, so a wave of riders needs at least one.
  spawner._HorseTurnDegree = setting.chasing ? kChaseHeading : wave.entrances.front().yaw;
  // One more than a circuit takes, so that each rider begins his at another post.
  for (int i = 0; i <= kCircuitPoints; ++i) {
    // Four points for a circuit of three, repeating the posts if there are fewer: two posts give
    // 0, 1, 0, 1. The list of posts must not be empty.
    spawner.HidePoints.emplace_back(AddPoint(object, wave.posts[i % wave.posts.size()]));
  }
  // A horse's cover point is where it bolts to: back the way it came.
  for (size_t i = 0; i < wave.posts.size(); ++i) {
    // Reuses the entrance points instead of adding new ones. With four posts and two entrances the
    // riders flee to entrances 0, 1, 0, 1.
    spawner.GoPoint.push_back(spawner.SpawnPoints[i % spawner.SpawnPoints.size()]);
  }
  return spawner;
}
