// The kit's containers, panels, pictures and windows.
#include "content/ui/Kit.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiPart.h"
#include "toolkit/events/StepRelays.h"

namespace kit {
namespace {

using namespace theme;

// Composes the kit's containers, surfaces, pictures and windows from a few helpers. Nearly
// everything starts as a Group, to which a layout, an image or a scroll view is added; Box and
// Image are the base of the styled and the sprite pictures. Movement goes through TweenPlayers
// that start when their object is enabled, so hiding and showing an object plays it again. Window
// joins these pieces, and relies on children being added in order.
constexpr float kScrollMargin = 20;
// Has to stay above the priorities of the scene's cameras, or Backdrop's camera would not take
// over from them.
constexpr int kBlindCameraPriority = 1000;

void PlayWhenShown(SceneObject& object, TweenPlayer::Recipe recipe) {
  object.Add<TweenPlayer>(std::move(recipe), TweenPlayer::Starts::WhenEnabled);
}

SceneObject& ScrollContent(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  SceneObject& view = Group(parent, std::move(name), position, size);
  // Starts as large as the view and is pinned to its top; the callers' layouts then set
  // fitsContent, so that its length follows the items.
  UiRect& content = AddRect(view, "Content", {}, size).Pin(Anchor::kTop);
  view.Add<ScrollView>().content = content;
  return content.Object();
}

UiImage& WindowCover(SceneObject& parent, std::string name, const BoxStyle& style) {
  auto& cover = Screen(parent, std::move(name)).Add<UiImage>(style);
  cover.coversWindow = cover.touchTarget = true;
  return cover;
}

}  // namespace

SceneObject& Group(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  return AddRect(parent, std::move(name), position, size).Object();
}

SceneObject& Screen(SceneObject& parent, std::string name) {
  return AsScreen(Group(parent, std::move(name)));
}

// Keeps a rectangle that the object already has, and adds one to a bare template root.
SceneObject& AsScreen(SceneObject& object) { return object.GetOrAdd<UiRect>().Stretch().Object(); }

SceneObject& Row(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap) {
  return Group(parent, std::move(name), position, size).Add<StackLayout>(Stacking::Row, gap).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap) {
  return Group(parent, std::move(name), position, size).Add<StackLayout>(Stacking::Column, gap).Object();
}

SceneObject& ScrollList(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap) {
  auto& layout =
      ScrollContent(parent, std::move(name), position, size).Add<StackLayout>(Stacking::Column, gap);
  // A column centres its children by default, which would leave a short list floating in the
  // middle of the view.
  layout.alignment = Anchor::kTop;
  layout.padding = Margins::Sides(0, kScrollMargin);
  layout.fitsContent = true;
  return layout.Object();
}

SceneObject& ScrollGrid(SceneObject& parent, std::string name, Vec2 position, Vec2 size, int columns,
                        Vec2 cell, Vec2 gap) {
  auto& layout = ScrollContent(parent, std::move(name), position, size).Add<GridLayout>(columns, cell, gap);
  layout.padding = Margins::Sides(0, kScrollMargin);
  layout.fitsContent = true;
  return layout.Object();
}

BoxStyle StyleOf(Surface surface) {
  switch (surface) {
    case Surface::Parchment:
      return {kParchment, Color::Hex(0xE9D0A0), 44, 12, kLeather, 10, kLeather};
    case Surface::Leather:
      return {Color::Hex(0x5E3921), kLeather, 40, 8, kDarkLeather};
    case Surface::Card:
      return {kCream, kParchment, 30, 6, kTimber, 8, Color::Hex(0xC9A66B)};
    case Surface::Inset:
      return {.color = kOldParchment, .radius = 28};
    case Surface::Plate:
      // Plate takes the return below, as would a value outside the enum.
      break;
  }
  return {.color = kDarkLeather.WithAlpha(0.72f), .radius = 48};
}

UiImage& Panel(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Surface surface) {
  UiImage& panel = Box(parent, std::move(name), position, size, StyleOf(surface));
  // Sheets and leather panels stop presses from reaching what lies behind them. Card, Inset and
  // Plate do not take touches themselves.
  panel.touchTarget = surface == Surface::Parchment || surface == Surface::Leather;
  return panel;
}

UiImage& Box(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const BoxStyle& style) {
  return Group(parent, std::move(name), position, size).Add<UiImage>(style);
}

UiImage& Dimmer(SceneObject& parent, float alpha) {
  UiImage& dimmer = WindowCover(parent, "Dimmer", {.color = Color::Hex(0x1C0F08)});
  // The style's colour is left opaque and the image's tint carries the alpha, so the darkness can
  // be changed later through the returned image.
  dimmer.color.a = alpha;
  return dimmer;
}

UiImage& Backdrop(SceneObject& parent) {
  UiImage& backdrop =
      WindowCover(parent, "Backdrop", {.color = Color::Hex(0x8A5630), .bottomColor = kLeather});
  // A camera that sees nothing takes over meanwhile, so that the hidden world is not drawn.
  auto& blind = backdrop.Object().Add<Camera>();
  blind.priority = kBlindCameraPriority;
  blind.cullingMask = {};
  blind.background = kLeather;
  return backdrop;
}

UiImage& Icon(SceneObject& parent, std::string_view icon, Vec2 position, float size) {
  return Image(parent, std::string{icon}, Sprite::Named(icon), position, Vec2{size});
}

UiImage& Image(SceneObject& parent, std::string name, Ref<Sprite> sprite, Vec2 position, Vec2 size) {
  auto& image = Group(parent, std::move(name), position, size).Add<UiImage>(sprite);
  image.keepsAspect = true;
  return image;
}

UiImage& Rays(SceneObject& parent, Vec2 position, float size) {
  UiImage& rays = Icon(parent, "rays", position, size);
  rays.color = Color::Hex(0xFFD66B);
  PlayWhenShown(rays.Object(), [](SceneObject& it) {
    // A full turn in 24 seconds is 15 degrees a second. Linear easing keeps the speed even where
    // one loop meets the next.
    return tween::Spin(it, {0, 0, -360}, 24).Eased(Ease::Linear).Looped(kEndless);
  });
  return rays;
}

UiImage& Badge(SceneObject& parent, Vec2 position) {
  UiImage& badge = Icon(parent, "alert", position, 64);
  // Three times the default growth, because the mark is small: 64 units swell to about 75.5.
  Pulse(badge.Object(), 0.18f);
  return badge;
}

SceneObject& Hand(SceneObject& parent, Vec2 position) {
  // The picture moves inside a group that stays still, so the tween works in the group's own space
  // and `position` can be anywhere. The picture's top edge rests at -105 + 110 = 5, close to the
  // group's centre.
  SceneObject& hand = Group(parent, "Hand", position);
  PlayWhenShown(Icon(hand, "hand", {28, -105}, 220).Object(), [](SceneObject& it) {
    return tween::MoveLocalY(it, -150, 0.45f).Eased(Ease::InOutSine).Looped(kEndless, LoopKind::Yoyo);
  });
  return hand;
}

UiImage& Bar(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
  // Thin bars get a thinner rim: a height of 30 gives 5 and a filling 20 high, while a height of
  // 60 would give 10 and is held to 7.
  const float rim = std::min(7.f, size.y / 6);
  UiImage& track =
      Box(parent, std::move(name), position, size, {.color = kDarkLeather, .radius = BoxStyle::kRound});
  UiImage& filling = Box(track.Object(), "Filling", {}, size - 2 * rim,
                         {.bottomColor = kWhite.Shaded(0.8f), .radius = BoxStyle::kRound});
  // The hue is in the tint, over a neutral shade in the style, so a new `color` recolours the
  // whole filling.
  filling.color = color;
  filling.fill = Fill::FromLeft;
  return filling;
}

WindowParts Window(SceneObject& root, std::string_view titleTerm, Vec2 size) {
  // The dimmer comes first to be child 0 and lie behind the sheet. `root` should have no children
  // yet, or the indices that Kit.h gives would not hold.
  Dimmer(AsScreen(root));
  SceneObject& sheet = Panel(root, "Sheet", {}, size).Object();
  PopIn(sheet);
  // The banner is centred on the sheet's top edge and ends 120 units short of it on either side:
  // 720 wide on a sheet of 960.
  return {sheet, Banner(sheet, titleTerm, {0, size.y / 2}, size.x - 240)};
}

void PopIn(SceneObject& object) {
  // The scale ends at 1 whatever it was before, so this does not suit an object that is meant to
  // keep another scale.
  PlayWhenShown(object,
                [](SceneObject& it) { return tween::ScaleFrom(it, 0.8f, 1, 0.25f).Eased(Ease::OutBack); });
}

TweenPlayer& PopInButton(UiButton& button, float delay) {
  SceneObject& object = button.Object();
  auto& guard = object.GetOrAdd<UiGroup>();
  auto& entrance = object.Add<TweenPlayer>(
      [](SceneObject& it) { return tween::ScaleFrom(it, 0, 1, 0.3f).Eased(Ease::OutBack); },
      TweenPlayer::Starts::WhenEnabled);
  entrance.SetDelay(delay);
  // Locks the button at every showing, and the wire below unlocks it when the entrance completes.
  // With a delay of 1 second it can be pressed after about 1.3.
  object.Add<OnEnableEvent>().OnEnableEvents.Wire(guard, [&guard] { guard.interactable = false; });
  entrance.Completed.Wire(guard, [&guard] { guard.interactable = true; });
  return entrance;
}

void Pulse(SceneObject& object, float growth) {
  PlayWhenShown(object, [growth](SceneObject& it) {
    // The target is relative to the object's own scale: 0.5 with a growth of 0.06 swells to 0.53.
    // One swell and return takes 1.2 seconds.
    return tween::Scale(it, it.LocalScale() * (1 + growth), 0.6f)
        .Eased(Ease::InOutSine)
        .Looped(kEndless, LoopKind::Yoyo);
  });
}

}  // namespace kit
