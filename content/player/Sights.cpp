/*
 * Lays the aiming display over the given screen in four layers, added in the order that AddSights
 * calls them: shades and scope, crosshairs, exposure ring with its warning, then hit marks. Most
 * elements start hidden, either inactive or at zero alpha, and are handed to the player's fields
 * so that battle code can drive them. Events of the player and of his event manager switch some of
 * them directly.
 */
#include "content/player/Sights.h"

#include "battle/player/PlayerController.h"
#include "content/ui/Kit.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/KRV_EventManager.h"

namespace {

constexpr Color kBlood = Color::Hex(0xD81E12);
constexpr Color kDeadEyeAmber = Color::Hex(0xE0821A, 0.5f);
constexpr float kScopeSize = 2600;  // covers the canvas with room to spare

// Darkens or colours the edges of the whole window.
UiImage& AddVignette(SceneObject& screen, std::string name, Color color) {
  UiImage& image = kit::Screen(screen, std::move(name)).Add<UiImage>(Sprite::Named("vignette"), color);
  image.coversWindow = true;
  return image;
}

// Fades from `alpha` to nothing each time it is restarted.
TweenPlayer& AddFlash(UiImage& image, float alpha, float seconds) {
  // Starts clear, so nothing shows before the first restart. The tween writes through a reference
  // to the image, which is why the player sits on the image's own object.
  image.color.a = 0;
  return image.Object().Add<TweenPlayer>([&image, alpha, seconds](SceneObject&) {
    return tween::Value(image, alpha, 0, seconds, [&image](float now) { image.color.a = now; })
        .Eased(Ease::InQuad);
  });
}

void AddOverlays(SceneObject& screen, PlayerController& player) {
  player._focusPistolShooting = AddVignette(screen, "AimShade", theme::kDarkLeather.WithAlpha(0));
  player.FocusScreenBlackAlpha = 0.55f;
  player._DeadEyeImage = AddVignette(screen, "DeadEyeTint", kDeadEyeAmber).Object();
  player._DeadEyeImage->SetActive(false);
  UiImage& scope = kit::Icon(screen, "scope", {}, kScopeSize);
  // The scope is hidden by its alpha while its object stays active, unlike the tint above, which
  // is switched off as an object. Whoever shows it has to raise the alpha.
  scope.color.a = 0;
  player._screenImageSniper = scope.Object();
}

void AddCrosshairs(SceneObject& screen, PlayerController& player) {
  // The covers scale this one to between a fifth and a third.
  SceneObject& dot = kit::Icon(screen, "sight-dot", {}, 260).Object();
  dot.SetLocalScale(0.3f);
  dot.SetActive(false);
  player._sniperDot = dot;

  SceneObject& pistol = kit::Screen(screen, "PistolSight");
  player._pistolDot = kit::Icon(pistol, "sight-pistol", {}, 170).Object();
  player._pistolDotMiddle = kit::Icon(pistol, "sight-dot", {}, 34).Object();
  // Both parts of the pistol sight are children of this object, so one switch hides or shows them
  // together.
  pistol.SetActive(false);
  player._screenImagePistol = pistol;

  auto& bus = player.Object().Add<KRV_EventManagerListener>(player._eventManager);
  for (const char* name : {"SlowMotionBulletStart", "PlayerDead"}) {
    // The dot is the sight that reacts to events here: it goes off for the slow-motion bullet, for
    // death and when the settings event fires, and comes back on Revive.
    bus.Entry(name).NoneEvent.Wire(dot, &SceneObject::SetActive, false);
  }
  bus.Entry("Revive").NoneEvent.Wire(dot, &SceneObject::SetActive, true);
  player.SettingOff.Wire(dot, &SceneObject::SetActive, false);
}

// A ring round the crosshair, where the eye already is.
void AddExposure(SceneObject& screen, PlayerController& player) {
  UiImage& ring = kit::Icon(screen, "sight-ring", {}, 330);
  ring.fill = Fill::Clockwise;
  ring.SetFillAmount(0);
  ring.Object().SetActive(false);
  player._attentionBar = ring;

  const BoxStyle tag{.color = theme::kRed, .radius = 30, .border = 6, .borderColor = theme::kCream};
  SceneObject& warning = kit::Box(screen, "Warning", {0, 640}, {600, 120}, tag).Object();
  kit::Label(warning, "battle.takeCover", {0, 2}, {560, 100}, kit::Light(theme::kLargeText));
  kit::Pulse(warning, 0.1f);
  warning.SetActive(false);
  player._attentionText = warning;
  auto& bus = player.Object().Add<KRV_EventManagerListener>(player._eventManager);
  // Clears the warning as the slow-motion bullet starts, so that it does not hang over that shot.
  bus.Entry("SlowMotionBulletStart").NoneEvent.Wire(warning, &SceneObject::SetActive, false);
}

void AddHitMarks(SceneObject& screen, PlayerController& player) {
  TweenPlayer& confirm = AddFlash(kit::Icon(screen, "hit-marker", {}, 150), 1, 0.3f);
  player.FireEvent.Wire(player, [&player, confirm = Ref{confirm}, hitsShown = 0]() mutable {
    // The exchange returns the old count and stores the new one. With 2 shown and _enemyShot at 3,
    // it yields 2, which differs from 3, so this shot hit; a miss next compares 3 with 3. The
    // count is updated even when the slow-motion bullet suppresses the mark, so that hit is not
    // shown late by a later shot.
    const bool hit = std::exchange(hitsShown, player._enemyShot) != player._enemyShot;
    if (hit && !player._slowMotionLastBulletActive) confirm->Restart();
  });

  player._damageAnim = AddFlash(AddVignette(screen, "HurtFlash", kBlood), 1, 0.7f);
  player._damageCircle = kit::Icon(screen, "hurt-arc", {}, 760);
  player._damageCircle->color.a = 0;
}

}  // namespace

void AddSights(SceneObject& screen, PlayerController& player) {
  AddOverlays(screen, player);
  AddCrosshairs(screen, player);
  AddExposure(screen, player);
  AddHitMarks(screen, player);
}
