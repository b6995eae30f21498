/*
 * Turns a level's description into the ground, props, daylight and navigation mesh under one
 * "Scenery" object. BuildScenery looks up the light and the setting, has DressLevel choose the
 * filling, and hangs what stays put under "Still", whose meshes are merged. On a ride the near
 * country goes under "Land" instead, as repeated stretches that slide past. BuildProp adds
 * colliders and fixtures to a model, while AddModel gives the bare mesh that horizon and passing
 * props make do with.
 */
#include "content/levels/Scenery.h"

#include "battle/props/ObjectMovement.h"
#include "content/Layers.h"
#include "content/levels/Daylight.h"
#include "content/levels/Dressing.h"
#include "content/levels/Setting.h"
#include "content/levels/Stirrings.h"
#include "content/models/Ground.h"
#include "content/models/Prop.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Collider.h"
#include "platform/render/MergedScenery.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kFieldReach = 48;  // from a level's centre to where the far country takes over
constexpr float kTileSize = 16;
constexpr Vec3 kBreeze{0.3f, 0, 0.3f};
// A ride's land, counted in periods of the ground from the player.
constexpr int kFirstStretch = -2;
// Also what FarthestStretchOf gives the largest props, so raising it repeats those further out and
// leaves the smaller ones as they are.
constexpr int kLastStretch = 2;

// Metres a second.
float SpeedOf(const LevelDescription& level) {
  return level.kind == LevelKind::Horse ? 9 : level.kind == LevelKind::Train ? 11 : 0;
}

SceneObject& AddModel(SceneObject& parent, const PropDescription& prop, bool lampsLit) {
  SceneObject& object = parent.AddChild(prop.model, prop.place.position);
  object.SetLocalEuler({0, prop.place.yaw, 0});
  object.SetLocalScale(prop.scale);
  object.Add<MeshRenderer>(PropMesh(prop.model, lampsLit));
  return object;
}

SceneObject& AddGround(SceneObject& parent, const Shape& shape, const Placement& place = {}) {
  SceneObject& object = parent.AddChild("Ground", place.position);
  object.SetLocalEuler({0, place.yaw, 0});
  object.Add<MeshRenderer>(shape.ToMesh()).castsShadow = false;
  return object;
}

// In tiles, so that those out of view are not drawn.
void AddField(SceneObject& parent, Vec2 low, Vec2 high, const ground::Soil& soil) {
  // Tiles are always full size, so a span that is no multiple of 16 runs over its high edge. The
  // still field, 96 metres each way, takes 6 by 6 tiles.
  for (int row = 0; low.y + kTileSize * row < high.y; ++row) {
    const float z = low.y + kTileSize * row;
    for (int column = 0; low.x + kTileSize * column < high.x; ++column) {
      const float x = low.x + kTileSize * column;
      AddGround(parent, ground::Field({x, z}, Vec2{x, z} + kTileSize, soil));
    }
  }
}

void AddStillLand(SceneObject& still, const LevelDescription& level, const ground::Soil& soil) {
  constexpr float kRutLength = 34;
  // The field starts from a multiple of 4 metres: a centre at x = 13 becomes 12, and the field
  // runs from -36 to 60.
  const Vec3 centre = glm::round(CentreOf(level) / 4.0f) * 4.0f;
  AddField(still, Vec2{centre.x, centre.z} - kFieldReach, Vec2{centre.x, centre.z} + kFieldReach, soil);
  // Successive fights get their ruts turned and shifted to opposite sides: 9 degrees and 3 metres
  // one way, then the same the other way.
  float slant = 9;
  for (const FightDescription& fight : level.fights) {
    const Placement& seat = fight.cover.seat;
    AddGround(still, ground::Ruts(kRutLength, soil, false),
              {seat.ToWorld({slant / 3, 0, -8}), seat.yaw - slant});
    slant = -slant;
  }
}

// Small things are left out of the far stretches, where they would not show.
int FarthestStretchOf(const PropDescription& prop) {
  constexpr float kSmall = 2;
  constexpr float kLarge = 8;
  // The width along X does not count. A prop 5 metres high or long gives 1 and so stands in
  // stretches -2 to 1; one of 8 metres or more stands in all five. The model must be known, since
  // the result of FindProp is used unchecked.
  const Vec3 size = FindProp(prop.model)->bounds.Size();
  const float length = std::max(size.y, size.z);
  return length < kSmall ? 0 : length < kLarge ? 1 : kLastStretch;
}

// The same stretch several times over. It slides on by one stretch and jumps back, which does not show.
void AddPassingLand(SceneObject& land, const LevelDescription& level, const Dressing& dressing,
                    const ground::Soil& soil, bool lampsLit) {
  SceneObject& stretches = land.AddChild("Stretches");
  stretches.Add<MergedScenery>().paintsShade = false;
  for (int i = kFirstStretch; i <= kLastStretch; ++i) {
    SceneObject& stretch = stretches.AddChild("Stretch", {0, 0, static_cast<float>(i) * ground::kPeriod});
    // Three stretches of soil are enough: they reach from -2 to 1 periods at rest and from -1 to 2
    // at the end of the slide, so the period on either side of the start of the slide's origin
    // stays covered.
    if (i <= 0) AddField(stretch, {-kFieldReach, 0}, {kFieldReach, ground::kPeriod}, soil);
    if (level.kind == LevelKind::Horse) AddGround(stretch, ground::Ruts(ground::kPeriod, soil, true));
    for (const PropDescription& prop : dressing.near) {
      if (i <= FarthestStretchOf(prop)) AddModel(stretch, prop, lampsLit);
    }
  }
  auto& slide = land.Add<ObjectMovement>();
  slide.speed = SpeedOf(level);
  // A distance here, not a height. It must equal the spacing of the stretches, or the land would
  // be seen to jump when it starts over.
  slide.targetHeight = ground::kPeriod;
  slide.MoveStart = true;
}

// The box round the start, the covers, their targets and the entrances of any wave, 4 metres wider
// on each side. Points from x = 0 to x = 20 give a box from -4 to 24.
Bounds WalkableBounds(const LevelDescription& level) {
  constexpr Vec3 kMargin{4, 0, 4};
  Bounds bounds;
  bounds.Include(level.start.position);
  for (const FightDescription& fight : level.fights) {
    bounds.Include(fight.cover.seat.position);
    for (const Vec3& target : TargetsOf(fight)) bounds.Include(target);
    if (!fight.wave) continue;
    for (const Placement& entrance : fight.wave->entrances) bounds.Include(entrance.position);
  }
  // Only the ground is walked on, not the roofs.
  return {Flattened(bounds.min) - kMargin - kUp, Flattened(bounds.max) + kMargin + kUp * 2.5f};
}

// Takes the first and last fights alone: yaws of 30 and 50 give 40, whatever lies between. The
// level must have a fight, since front and back of an empty vector are undefined.
float MeanYaw(const LevelDescription& level) {
  return (level.fights.front().cover.seat.yaw + level.fights.back().cover.seat.yaw) / 2;
}

}  // namespace

SceneObject& BuildProp(SceneObject& parent, const PropDescription& prop, bool lampsLit, float speed) {
  SceneObject& object = AddModel(parent, prop, lampsLit);
  // The layer to which BuildScenery limits its navigation mesh.
  object.layer = layers::kGround;
  for (const Prop::Solid& solid : FindProp(prop.model)->solids) {
    // A child of the prop, so the solid's centre and yaw are in the prop's own space and follow
    // its turn and scale.
    SceneObject& box = object.AddChild("Solid", solid.centre);
    box.SetLocalEuler({0, solid.yaw, 0});
    box.Add<BoxCollider>(solid.size);
  }
  for (const Prop::Fixture& fixture : FindProp(prop.model)->fixtures) {
    AddFixture(object, fixture, kBreeze + kForward * speed);
  }
  return object;
}

Scenery BuildScenery(SceneObject& levelRoot, const LevelDescription& level) {
  constexpr Vec3 kBedrock{600, 2, 600};
  // Both names must be known, because the lookups are dereferenced unchecked; ReadSurroundings
  // demands this of a level file.
  const Daylight& daylight = *FindDaylight(level.light);
  const Setting& setting = *FindSetting(level.setting);
  const ground::Soil soil{setting.ground, setting.groundPatches};
  const Dressing dressing = DressLevel(level);

  SceneObject& scenery = levelRoot.AddChild("Scenery");
  scenery.layer = layers::kGround;
  // The floor itself, since the ground meshes have no colliders. Lowering the box by half its
  // height of 2 puts its top at y = 0.
  scenery.Add<BoxCollider>(kBedrock, Vec3{0, -kBedrock.y / 2, 0});
  scenery.Add<NavigationMesh>(WalkableBounds(level)).layers = LayerMask::Of({layers::kGround});
  BuildDaylight(scenery, daylight, MeanYaw(level));

  SceneObject& still = scenery.AddChild("Still");
  still.Add<MergedScenery>();
  AddGround(still, ground::FarCountry(kFieldReach - 6, soil), {CentreOf(level)});
  for (const PropDescription& prop : dressing.horizon) AddModel(still, prop, false);
  // The level's own props stand still even on a ride, where the land moves instead; the speed goes
  // to their steam.
  for (const PropDescription& prop : level.props) BuildProp(still, prop, daylight.lampsLit, SpeedOf(level));

  SceneObject& land = scenery.AddChild("Land");
  if (level.IsRide()) {
    AddPassingLand(land, level, dressing, soil, daylight.lampsLit);
  } else {
    AddStillLand(still, level, soil);
    for (const PropDescription& prop : dressing.near) BuildProp(still, prop, daylight.lampsLit);
  }
  // Under the scenery rather than "Still", because it moves and must not be merged.
  if (level.kind == LevelKind::Duel) AddTumbleweed(scenery, level.start);
  return {land};
}
