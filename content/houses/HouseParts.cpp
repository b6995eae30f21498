// The house's objects in the world, each broken or repaired, with the sign over it that takes the hammers.
#include <cmath>

#include "content/effects/Effects.h"
#include "content/houses/HouseFile.h"
#include "content/houses/HouseScreen.h"
#include "content/houses/Wreckage.h"
#include "content/levels/Scenery.h"
#include "content/models/Prop.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseObjectActivator.h"
#include "meta/houses/Refusal.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace theme;

constexpr Vec2 kSignSize{240, 300};
constexpr float kSignOnScreen = 180;  // canvas units across, wherever the object stands
// How wide the view is for each metre away, on the tall canvas.
constexpr float kViewWidthPerMetre = 0.46f;
constexpr float kWidestSign = 4.4f;  // metres to the side of the view

SceneObject& AddLooks(SceneObject& parent, const HousePart& part, int index,
                      HouseObjectActivator& activator) {
  SceneObject& object = parent.AddChild("Part-" + part.name);
  const PropDescription& prop = part.prop;
  SceneObject& broken = object.AddChild("Broken", prop.place.position);
  broken.SetLocalEuler({0, prop.place.yaw, 0});
  broken.SetLocalScale(prop.scale);
  broken.Add<MeshRenderer>(WreckedMesh(prop.model, static_cast<std::uint32_t>(7 * index + 3)));
  SceneObject& repaired = BuildProp(object, prop);
  repaired.SetActive(false);
  activator._activateThisObject = repaired;
  activator._BrokenThisObject = broken;

  SceneObject& dust = object.AddChild("Mended", prop.place.position);
  dust.SetLocalScale(std::max(1.f, FindProp(prop.model)->bounds.Size().x * prop.scale / 3));
  effects::Poof(dust);
  dust.SetActive(false);
  activator._particleEffect = dust;
  return object;
}

void AddSignFace(SceneObject& sign, HouseObjectActivator& activator) {
  UiImage& disc = kit::Icon(sign, "circle", {0, 30}, 230);
  disc.color = kWaitingYellow;
  activator.Background = disc;
  kit::Icon(sign, "hammer", {0, 52}, 130);
  activator.FillBar = kit::Bar(sign, "Fill", {0, -40}, {170, 34});
  SceneObject& count = kit::Panel(sign, "Count", {0, -118}, {200, 72}, kit::Surface::Plate).Object();
  activator.CurrentHammerText = kit::Value(count, "Done", {-45, 2}, {70, 60}, kit::Light(48));
  kit::Value(count, "Slash", {0, 2}, {30, 60}, kit::Light(48), "/");
  activator.RequiredHammerText = kit::Value(count, "Needed", {45, 2}, {70, 60}, kit::Light(48));
}

FeedbackPlayer& Buzz(SceneObject& object) {
  auto& buzz = object.Add<FeedbackPlayer>();
  buzz.vibrates = true;
  return buzz;
}

void AddSign(const SceneFrame& frame, const HousePart& part, const HouseDescription& house,
             HouseObjectActivator& activator) {
  Vec3 at = part.prop.place.position + kUp * part.markerHeight;
  // Over the inner half of an object at the side, so that the whole sign stays in view.
  at.x = std::clamp(at.x - house.viewFrom.x, -kWidestSign, kWidestSign) + house.viewFrom.x;
  const float metresPerUnit =
      glm::length(house.viewFrom - at) * kViewWidthPerMetre * kSignOnScreen / (Canvas::kSize.x * kSignSize.x);
  SceneObject& marker = activator.Object();
  marker.SetPosition(at);
  marker.Add<Canvas>(
      WorldPlacement{.size = kSignSize, .metresPerUnit = metresPerUnit, .showsThroughWalls = true});

  SceneObject& sign = kit::Group(marker, "Sign", {}, kSignSize);
  AddSignFace(sign, activator);
  activator.RootScaleAnimation = sign;
  activator.tapTween =
      sign.Add<TweenPlayer>([](SceneObject& it) { return tween::PunchScale(it, Vec3{0.15f}, 0.3f); });

  UiButton& tap = kit::BareButton(marker, "Tap", {}, kSignSize);
  // The hammer flies as the finger comes down; while it stays, each landing sends the next. The sign is
  // switched off while a hammer flies, and so would not hear the finger lift.
  tap.Pressed.Wire(activator, [&activator] { activator.FingerHolding(true); });
  tap.Pressed.Wire(activator, &HouseObjectActivator::CheckHammerAndActivate);
  Service<Input>().FingerUp.Wire(activator, [&activator] { activator.FingerHolding(false); });
  activator.TriggerCollider = tap.Object();

  const auto& sounds = frame.catalog.Get<Sounds>();
  activator._HammerSound = sounds.hammer;
  activator._CompletedSound = sounds.upgrade;
  activator._NotEnoughSound = sounds.refusal;
  activator.HapticFeedback = Buzz(marker);
  activator.HapticFeedbackCompleted = Buzz(marker);
}

}  // namespace

void AddHouseParts(const SceneFrame& frame, const HouseDescription& house) {
  SceneObject& root = frame.root.AddChild("House");
  for (int index = 0; index < static_cast<int>(house.parts.size()); ++index) {
    const HousePart& part = house.parts[index];
    SceneObject& marker = root.AddChild("Marker-" + std::to_string(index));
    auto& activator = marker.Add<HouseObjectActivator>();
    activator._ObjectName = part.name;
    activator._HammerRequired = part.hammers;
    AddLooks(root, part, index, activator);
    AddSign(frame, part, house, activator);
  }
}
