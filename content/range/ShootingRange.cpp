/*
 * Puts together the shooting range: a walled yard with targets, two rows of gun stands, the player
 * and a small screen overlay. The stands and the player's guns are built separately and meet only
 * through gun ids, which both sides count off the same table in the same order. Positions are in
 * metres with the ground at height 0; the player starts at z = -6 and looks along +z, past the
 * stands to the targets.
 */
#include "content/range/ShootingRange.h"

#include "battle/sample/PlayerManager.h"
#include "battle/sample/Walker.h"
#include "content/Layers.h"
#include "content/figures/FirstPersonArms.h"
#include "content/levels/Daylight.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Scenery.h"
#include "content/models/Ground.h"
#include "content/models/Guns.h"
#include "content/range/RangeGuns.h"
#include "content/scenes/SceneFrame.h"
#include "content/shapes/Shapes.h"
#include "content/ui/Kit.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Service.h"
#include "platform/ui/Sprite.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/motion/Movers.h"
#include "toolkit/touch/SoftwareCursor.h"

namespace {

constexpr float kYardReach = 48;
// Radius of the trigger round each displayed gun. At a spacing of 3.2 two neighbours leave a gap
// of 3.2 - 2.4 = 0.8, wider than the player's capsule, which is 0.6 across. Widening either one
// calls for a new spacing.
constexpr float kStandReach = 1.2f;
constexpr float kStandSpacing = 3.2f;  // more than twice the reach and his girth

// `foot` is the middle of the underside, and the object itself sits half its height above, where
// the box collider and the look are centred. The tag also serves as the name, so it is moved from
// only after AddChild has used it.
SceneObject& AddSolid(SceneObject& yard, std::string tag, Vec3 foot, Vec3 size, const Shape& look) {
  SceneObject& solid = yard.AddChild(tag, foot + kUp * (size.y / 2));
  solid.tag = std::move(tag);
  solid.Add<MeshRenderer>(look.ToMesh());
  solid.Add<BoxCollider>(size);
  return solid;
}

void AddWall(SceneObject& yard, Vec3 foot, Vec3 size) {
  Shape wall = shapes::BevelBox(size, 0.08f, palette::kStone).Mottle(0.04f);
  // The coping is centred on the wall's top edge and stands out 0.075 on each side. It is only
  // drawn: the collider keeps the plain size.
  wall += shapes::Box({size.x + 0.15f, 0.15f, size.z + 0.15f}, palette::kAdobe).Move(0, size.y / 2, 0);
  AddSolid(yard, "Concrete", foot, size, wall);
}

SceneObject& AddTarget(SceneObject& yard, Vec3 foot) {
  constexpr Vec3 kSize{0.7f, 0.7f, 0.25f};
  Shape board = shapes::BevelBox(kSize, 0.02f, palette::kPlank);
  // Discs of radius 0.32, 0.24, 0.16 and 0.08, white and red by turns. Each lies 0.002 nearer the
  // shooter than the one before, since discs in one plane would flicker through each other.
  for (int ring = 0; ring < 4; ++ring) {
    const Color color = ring % 2 == 0 ? palette::kWhitewash : palette::kRed;
    const float radius = 0.32f - 0.08f * static_cast<float>(ring);
    board += shapes::Disc(radius, color, 16).Move(0, 0, -kSize.z / 2 - 0.002f * static_cast<float>(ring + 1));
  }
  return AddSolid(yard, "Generic", foot, kSize, board);
}

// Out along a rail, and back to its start.
void AddPassingTarget(SceneObject& yard, Vec3 from, Vec3 to) {
  SceneObject& target = AddTarget(yard, from);
  auto& mover = target.Add<KRV_MoveTowerds>();
  mover.MovingObject = target;
  // The target's position is already raised by half its height, so the rail's end is worked out
  // from it and not from `to`: a foot at 2.3 gives a rail at 2.65. This counts on the yard
  // standing unmoved at the origin.
  mover.TargetPosition = yard.AddChild("RailEnd", target.Position() + to - from);
  mover.Speed = 1.5f;
  target.Add<UpdateEvent>().UpdateEvents.Wire(mover, &KRV_MoveTowerds::UpdateThis);
  target.Add<KRV_Transform>().ThisObject = target;
  // The position is read here, while the target still stands at its start, and that is the place
  // it is sent back to.
  mover.TargetArriva.Wire(target.Get<KRV_Transform>(), &KRV_Transform::MoveHere, target.Position());
  mover.Moving.Wire(mover, &KRV_MoveTowerds::MovingNowChangeAsStart);
}

void AddYard(SceneObject& yard) {
  constexpr ground::Soil kSoil{palette::kSand, palette::kDirt};
  BuildDaylight(yard, *FindDaylight("noon"), 0);
  SceneObject& floor = yard.AddChild("Ground");
  floor.tag = "Concrete";
  // The box is 2 thick and centred at -1, which brings its top to height 0. It reaches 300 each
  // way, far past the 48 of the field, so there is ground to stand on beyond the drawn yard.
  floor.Add<BoxCollider>(Vec3{600, 2, 600}, Vec3{0, -1, 0});
  Shape land = ground::Field(Vec2{-kYardReach}, Vec2{kYardReach}, kSoil);
  land += ground::FarCountry(kYardReach - 6, kSoil);
  floor.Add<MeshRenderer>(land.ToMesh()).castsShadow = false;
  for (const PropDescription& prop : {PropDescription{"waterTower", {{-5, 0, 34}}},
                                      {"saguaro", {{4, 0, 27}}},
                                      {"store", {{-11, 0, 14}, -80}},
                                      {"wagon", {{9, 0, 12}, 60}}}) {
    BuildProp(yard, prop);
  }

  AddWall(yard, {0, 0, 24}, {14, 3.2f, 0.8f});
  AddWall(yard, {0, 0, 12}, {4.4f, 1.2f, 0.6f});
  AddWall(yard, {0, 0, 20}, {12, 2.2f, 0.5f});
  // These stand loose on the low wall, and their foot height of 1.2 is that wall's height, so the
  // two change together. Having a body, they can be knocked off.
  for (const float x : {-1.5f, 0.f, 1.5f}) AddTarget(yard, {x, 1.2f, 12}).Add<RigidBody>().mass = 3;
  // Runs 0.1 above the 2.2 wall at the same depth, and stays within its width of 12.
  AddPassingTarget(yard, {-5, 2.3f, 20}, {5, 2.3f, 20});
}

void AddStand(SceneObject& yard, int gunId, const RangeGun& gun, Vec3 foot, Color cloth) {
  Shape post = shapes::CutCone(0.3f, 0.2f, 0.9f, palette::kTimber).Move(0, 0.45f, 0);
  post += shapes::Cylinder(0.42f, 0.08f, cloth, 12).Move(0, 0.94f, 0);
  // The plate's front face is at z = -0.35, and the lettering below is set at -0.355, just clear
  // of it.
  post += shapes::Box({0.95f, 0.24f, 0.04f}, palette::kParchment).Move(0, 0.7f, -0.33f);
  SceneObject& base = yard.AddChild("Stand", foot);
  base.Add<MeshRenderer>(post.ToMesh());
  base.Add<BoxCollider>(Vec3{0.6f, 0.95f, 0.6f}, Vec3{0, 0.475f, 0});

  // He takes the gun from in front of the stand, and is never at two stands at once.
  SceneObject& table = base.AddChild("Turntable", {0, 1.2f, 0});
  table.tag = "GunAtDisplay";
  table.Add<SphereCollider>(kStandReach).isTrigger = true;
  const MeshPtr mesh = GunNamed(gun.model).mesh;
  // Shifted by the centre of its bounds, so that the gun turns about its own middle wherever the
  // mesh has its origin.
  table.AddChild("Gun", -mesh->bounds.Centre()).Add<MeshRenderer>(mesh);
  auto& stand = table.Add<GunAtDisplay>();
  stand.gunID = gunId;
  stand.rotationSpeed = 45;
  // The colours are set before the label is made, because the label is given the black material.
  stand.blackFontMaterial.color = palette::kGloom;
  stand.redFontMaterial.color = palette::kRed;
  stand.label =
      base.AddChild("Label", {0, 0.7f, -0.355f})
          .Add<MeshRenderer>(shapes::Lettering(gun.title, 0.095f, kWhite).ToMesh(), stand.blackFontMaterial);
}

// The clip-by-clip guns on red cloth to the left, the animator guns on blue to the right.
void AddStands(SceneObject& yard) {
  // Runs on across both rows and must match the ids that AddRangeGuns gives out: red cloth gets 0
  // to 3, blue 4 to 7. Within a row the stands are at z = 0, 3.2, 6.4 and 9.6.
  int gunId = 0;
  for (const auto& [x, cloth] : {std::pair{-1.7f, palette::kBarnRed}, {1.7f, palette::kDenim}}) {
    float z = 0;
    for (const RangeGun& gun : RangeGuns()) {
      AddStand(yard, gunId++, gun, {x, 0, z}, cloth);
      z += kStandSpacing;
    }
  }
}

// Once Esc has freed the mouse from his eyes, the pointer is the game's arrow, and a click out in the yard
// shows the pressing hand. The hot spots are the tips, in pixels of the 48-pixel picture.
void AddCursor(SceneObject& player) {
  auto& cursor = player.Add<SoftwareCursor>();
  cursor.normalCursor = {Sprite::Named("pointer"), CustomCursor::Mode::Software, {24, 5}};
  cursor.singleClickCursor = {Sprite::Named("hand"), CustomCursor::Mode::Software, {20, 3}};
  // The other scenes keep the system's arrow.
  player.Add<OnDisableEvent>().OnDisableEvents.Wire(cursor, [] {
    CursorState& shown = Service<Input>().cursor;
    shown.picture = {};
    shown.hotSpot = {};
    shown.drawnInSoftware = false;
  });
}

void AddPlayer(const Catalog& catalog) {
  SceneObject& player = CreateObject("Player");
  player.tag = "Player";
  // Half of the 1.8 capsule is 0.9, so he starts 0.02 above the ground and not inside it. The eye,
  // 0.75 higher, is at 1.67.
  player.SetPosition({0, 0.92f, -6});
  player.Add<CapsuleCollider>(0.3f, 1.8f);
  auto& body = player.Add<RigidBody>();
  // Without this, collisions would tip the capsule over, and the camera with it.
  body.frozen.rotation = glm::bvec3{true};
  body.drag = 2;
  auto& walker = player.Add<FirstPersonController>();
  walker.walkingAcceleration = 1200;
  walker.sprintMultiplier = 1.6f;
  walker.jumpForce = 14000;
  walker.maxWalkSpeed = 3;
  walker.maxRunSpeed = 6;

  SceneObject& eye = player.AddChild("Camera", {0, 0.75f, 0});
  eye.tag = "MainCamera";
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 70;
  camera.nearDistance = 0.05f;
  // The arms and guns hang under a base on this layer, and the camera draws the layer with a field
  // of view of its own, apart from the 70 used for the yard.
  camera.foregroundMask = LayerMask::Of({layers::kFirstPerson});
  camera.foregroundFieldOfView = kArmsFieldOfView;
  eye.Add<MouseLook>().sensitivity = 90;

  auto& manager = player.Add<PlayerManager>();
  // The base has to exist before AddRangeGuns, which hangs both pairs of arms and all the guns
  // under it.
  manager.playerBase = eye.AddChild("Base");
  manager.playerBase->layer = layers::kFirstPerson;
  AddRangeGuns(manager, catalog);
  AddCursor(player);
}

}  // namespace

void BuildShootingRange(const Catalog& catalog) {
  const SceneFrame frame{catalog};
  frame.Manager<SaveLoadManager>().SaveInStart = false;
  SceneObject& yard = frame.root.AddChild("Yard");
  AddYard(yard);
  // The stands need only the table of designs, so they can be built before the guns that their ids
  // refer to.
  AddStands(yard);
  AddPlayer(catalog);

  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Battle), "RangeScreen");
  kit::Icon(screen, "crosshair", {}, 80);
  SceneObject& help = kit::Panel(screen, "Help", {0, 1060}, {1000, 220}, kit::Surface::Plate).Object();
  kit::Label(help, "range.help", {}, {940, 190}, kit::Light(44));
}
