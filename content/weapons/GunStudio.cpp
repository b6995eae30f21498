/*
 * Builds a small stage far from the level, with a camera and a turning stand, and the widgets that
 * show the gun on it. AddGunStudio runs first: it makes the stage, inactive, and hands the stand
 * to the WeaponPreview that it returns. The camera films into the GunView kept in the catalog,
 * whose sprite AddGunPicture draws on a screen. AddGunTurner and AddGunStats take the preview, one
 * to find the turntable through the stand, the other to add its bars and texts to the preview's
 * lists.
 */
#include "content/weapons/GunStudio.h"

#include "battle/props/InputConverter.h"
#include "content/Layers.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "content/ui/LiveView.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/results/UnlockController.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiControl.h"
#include "toolkit/motion/Movers.h"

namespace {

// Far from the level and from the character screen's figure, which shares its layer.
constexpr Vec3 kStudioPosition{-200, -300, 0};
constexpr Vec2 kPictureSize{1000, 480};
constexpr Vec3 kRoomForGun{1, 0.5f, 1.3f};  // metres

struct GunView : LiveView {
  explicit GunView(const Catalog&) : LiveView(kPictureSize) {}
};

// Keeps whatever gun hangs under it in the middle of the turntable, as large as the picture allows.
class GunStand : public Component {
  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override {
    const auto* gun = Object().FindInChildren<MeshRenderer>();
    // An empty stand keeps its last scale and place.
    if (!gun) return;
    const Bounds& bounds = gun->mesh->bounds;
    const Vec3 size = bounds.Size() * gun->Object().LocalScale();
    // The tighter of height and length decides. A gun 0.2 high and 1 long could grow 2.5 times by
    // height but 1.3 times by length, so it gets 1.3.
    const float scale = std::min(kRoomForGun.y / size.y, kRoomForGun.z / size.z);
    Object().SetLocalScale(scale);
    // Moves the mesh's centre onto the turntable's axis, so the gun spins on the spot. With a
    // centre at (0, 0.1, 0.2), a gun scale of 1 and a stand scale of 1.3, the stand goes to (0,
    // -0.13, -0.26). The gun's own position and rotation aren't read, so it should hang at the
    // stand's origin, unturned.
    Object().SetLocalPosition(-bounds.Centre() * gun->Object().LocalScale() * scale);
  }
};

// Passes on how far a finger has moved across it since the last frame, in canvas units.
class DragReader : public UiControl {
 public:
  Ref<InputConverter> converter;

 private:
  // Travel counts from the press, so the remembered value must return to zero with each one.
  // Travels of 10 and then 25 pass on 10 and 15.
  void OnPress(const UiTouch&) override { _travel = Vec2{0}; }
  void OnDrag(const UiTouch& touch) override {
    converter->InputRotateConverter(touch.travel - _travel);
    _travel = touch.travel;
  }

  Vec2 _travel{0};
};

void AddCamera(const SceneFrame& frame, SceneObject& studio) {
  // Tilted down by 5 degrees from 3.2 away, the view drops 0.28 on its way and so meets the middle
  // of the turntable.
  SceneObject& eye = studio.AddChild("Camera", {0, 0.28f, -3.2f});
  eye.SetLocalEuler({5, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 13;
  camera.farDistance = 10;
  camera.cullingMask = LayerMask::Of({layers::kPreview});
  frame.catalog.Get<GunView>().Show(camera);
}

struct StatRow {
  const char* term;
  WeaponPreview::Bars &lower, &higher;
  WeaponPreview::Texts &value, &difference;
};

// Its plate is drawn by the text's own object, so that it goes whenever the text is hidden.
UiText& AddDifference(SceneObject& row, Vec2 position) {
  SceneObject& difference = kit::Box(row, "Difference", position, {140, 52}, kFigurePlate).Object();
  const kit::Lettering lettering = kit::Light(42);
  UiText& text = difference.Add<UiText>("", TextFormat{.size = lettering.size}, lettering.color);
  text.outline = 0.08f;
  text.drop = 0.05f;
  text.outlineColor = theme::kDarkLeather;
  return text;
}

void AddStatRow(SceneObject& parent, float y, float width, const StatRow& stat) {
  SceneObject& row = kit::Group(parent, stat.term, {0, y}, {width, 96});
  // Places count from the row's middle. At a width of 530 the edge is 265: the term spans -265 to
  // -45, the value -30 to 110 and the difference 125 to 265.
  const float edge = width / 2;
  kit::Label(row, stat.term, {110 - edge, 24}, {220, 54}, kit::Light(42).Left());
  stat.value.push_back(kit::Value(row, "Value", {edge - 225, 24}, {140, 54}, kit::Light(46).Right()));
  stat.difference.push_back(AddDifference(row, {edge - 70, 23}));

  // The lower value's bar lies over the higher one's, which leaves the difference showing.
  UiImage& higher = kit::Bar(row, "Bar", {0, -26}, {width, 38});
  // Same size and sprite as the bar beneath, so equal fills end at the same point.
  auto& lower = kit::Group(higher.Object(), "Lower", {}, higher.Rect().Size())
                    .Add<UiImage>(higher.sprite, theme::kGold);
  lower.fill = Fill::FromLeft;
  stat.higher.push_back(higher);
  stat.lower.push_back(lower);
}

}  // namespace

WeaponPreview& AddGunStudio(const SceneFrame& frame) {
  SceneObject& studio = frame.root.AddChild("GunStudio", kStudioPosition);
  studio.layer = layers::kPreview;
  studio.SetActive(false);
  AddCamera(frame, studio);

  SceneObject& turntable = studio.AddChild("Turntable");
  turntable.SetLocalEuler({0, 55, 0});  // turning towards its side view
  turntable.Add<Rotate>().speed = 28;

  auto& preview = studio.Add<WeaponPreview>();
  // Pistols and rifles share one stand, so GunStand fits either. AddGunTurner takes the stand's
  // parent for the turntable, so nothing may come between them.
  preview.PistolSpawnPoint = preview.RiffleSpawnPoint = turntable.AddChild("Stand").Add<GunStand>().Object();
  preview.MaxValueForDamageBar = 500;
  preview.Green = Color::Hex(0x6FD34A);
  preview.Red = Color::Hex(0xE2483A);
  preview._saveLoadManager = frame.Manager<SaveLoadManager>();
  preview.unlockController = frame.Manager<UnlockController>();
  preview.weaponManager = frame.Manager<WeaponManager>();
  preview.unlockController->_WeaponPreview = preview;
  preview.weaponManager->_WeaponPreview = preview.weaponManager->weaponPreview = preview;
  return preview;
}

void AddGunPicture(SceneObject& parent, Vec2 position, float scale) {
  kit::Image(parent, "Gun", Service<Catalog>().Get<GunView>().sprite, position, kPictureSize * scale);
}

void AddGunTurner(SceneObject& parent, const WeaponPreview& preview, Vec2 position, float scale) {
  constexpr float kDegreesPerUnit = 0.25f;  // three quarters of a turn across the screen
  SceneObject& area = kit::Group(parent, "Turner", position, kPictureSize * scale);
  auto& converter = area.Add<InputConverter>();
  area.Add<DragReader>().converter = converter;
  // Its near side follows the finger.
  SceneObject& turntable = *preview.PistolSpawnPoint->Parent();
  converter.Rotate.Wire(turntable, [&turntable](Vec2 drag) {
    // A drag of 40 units to the right turns the gun by -10 degrees.
    turntable.TurnBy({0, -drag.x * kDegreesPerUnit, 0});
  });
}

void AddGunStats(SceneObject& parent, WeaponPreview& preview, Vec2 position, float width) {
  constexpr float kRowHeight = 100;
  // Rows of 96 at a pitch of 100 leave gaps of 4.
  SceneObject& stats = kit::Group(parent, "Stats", position, {width, 3 * kRowHeight});
  AddStatRow(stats, kRowHeight, width,
             {"guns.damage", preview.DamageImageCurrent, preview.DamageImagePreview,
              preview.DamageCurrentText, preview.DamagePreviewText});
  AddStatRow(stats, 0, width,
             {"guns.range", preview.RangeImageCurrent, preview.RangeImagePreview, preview.RangeCurrentText,
              preview.RangePreviewText});
  AddStatRow(stats, -kRowHeight, width,
             {"guns.stability", preview.StabilityImageCurrent, preview.StabilityImagePreview,
              preview.StabilityCurrentText, preview.StabilityPreviewText});
}
