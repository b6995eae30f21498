#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

// A level as its file describes it, checked, and with every place worked out in world space.
// docs/levels.md describes the file.

// Where something stands (its feet) and the way it faces.
struct Placement {
  Vec3 position{0, 0, 0};
  float yaw = 0;

  Vec3 ToWorld(Vec3 local) const { return position + AngleAxis(yaw, kUp) * local; }
  Vec3 ToLocal(Vec3 world) const { return AngleAxis(-yaw, kUp) * (world - position); }
};

struct PropDescription {
  std::string model;
  Placement place;
  float scale = 1;
};

// Where the player crouches. Something 1 m high stands between 0.5 and 1.4 m in front of the seat, so
// every camera of the cover must be at least 1.4 m above the seat.
struct CoverDescription {
  Placement seat;  // faces the middle of the fight
  bool leftHanded = false;
  // How far the view turns from straight ahead, in degrees.
  float lookSideways = 30;
  float lookUp = 32;
  float lookDown = 20;
};

enum class EnemyKind {
  Ducker,   // crouches behind something 1 m high and pops up to shoot
  Patrol,   // walks his route on the ground, stopping to shoot
  Lookout,  // stands on a roof, on a balcony or in a window, off the navigation mesh
  Rider,    // gallops round his route
};

struct EnemyDescription {
  EnemyKind kind = EnemyKind::Ducker;
  Placement place;          // faces the player's cover
  std::vector<Vec3> route;  // of a patrol or a rider; it starts at `place`
  bool rifle = false;
  int outfit = 0;  // 0 or more; wraps round the wardrobe
};

// Reinforcements. Each death sends one in from the next entrance to a free post, until `count` have come.
struct WaveDescription {
  EnemyKind kind = EnemyKind::Ducker;  // duckers or riders
  int count = 0;
  std::vector<Placement> entrances;
  std::vector<Placement> posts;  // as many can be alive at once; riders circle through all of them
};

// One cover, and everything that is shot at from it.
struct FightDescription {
  CoverDescription cover;
  std::vector<EnemyDescription> enemies;
  std::optional<WaveDescription> wave;  // only in a level's last fight
  // Places on the ground, each behind something 1 m high, that the boss runs between during this fight.
  // He starts in the first fight that has any, and falls back to each later one as his health drops.
  std::vector<Placement> bossHides;
  std::vector<Vec3> barrels;  // the red ones, which explode
  std::vector<Vec3> bottles;
};

// The values are the kinds of ChallengeData.
enum class ChallengeKind { HeadShots, MostShots, BlastKills, Finish, MostSeconds, Deaths, Combo };

struct ChallengeDescription {
  ChallengeKind kind = ChallengeKind::Finish;
  int value = 0;
};

enum class LevelKind {
  Gunfight,
  Tutorial,  // the first fight is five bottles
  Boss,
  Duel,   // one fight, whose only enemy is the opponent
  Bonus,  // nobody's shots hurt
  Horse,  // the player rides and the land goes by
  Train,
};

enum class LevelWeapon { Pistol, Rifle };

struct BossDescription {
  std::string name;
  int outfit = 0;  // which of the bosses he looks like, from 0
};

struct LevelDescription {
  std::string name;     // of its file and of its scene: "Level01"
  std::string mission;  // the term of the line that tells the player what to do
  LevelKind kind = LevelKind::Gunfight;
  LevelWeapon weapon = LevelWeapon::Pistol;
  std::string setting;    // the land around: see Setting.h
  std::string light;      // the time of day: see Daylight.h
  Placement start;        // where the player waits behind the home screen, a few steps from the first cover
  Vec3 keySpot{0, 0, 0};  // in the air, in plain sight of the first cover
  std::optional<BossDescription> boss;
  std::vector<PropDescription> props;
  // What the scene builds on the level's ground by itself, such as a house's objects: the dressing keeps off
  // it.
  std::vector<PropDescription> landmarks;
  std::vector<FightDescription> fights;  // in the order they are fought
  std::vector<ChallengeDescription> challenges;

  bool IsRide() const { return kind == LevelKind::Horse || kind == LevelKind::Train; }
};
