#include "content/enemies/EnemyEffects.h"

#include <algorithm>
#include <cmath>

#include "battle/enemy/EnemyBullet.h"
#include "battle/hits/KRV_Combo.h"
#include "battle/player/PlayerController.h"
#include "content/effects/Effects.h"
#include "content/enemies/LastBullet.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/pool/KRV_DestroySelf.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace {

constexpr float kTracerSeconds = 0.28f;
constexpr float kCallOutSeconds = 0.9f;

// Shows a call-out on the screen for a moment after each activation, at the same size whatever the distance,
// beside the point of the world where its parent stood, as the view then was: it pops up `offset` from that
// point, drifts on away from it and shrinks away. When that would put it on the sights in the middle of the
// view, it stands farther out in the same direction, so that the player can aim at once at the next man; and
// it keeps inside the window, under the gauges at its top. It stays where it popped up while the view moves
// on, which keeps it readable through the recoil. One that pops up over another of its kind, still showing,
// sends that one away, so that the numbers of quick hits never run together.
class ScreenCallOut : public Component {
 public:
  ScreenCallOut(SceneObject& content, Vec2 size, Vec2 offset)
      : _content(content), _halfSize(size / 2.f), _offset(offset) {}

 private:
  static constexpr float kPopSeconds = 0.16f;
  static constexpr float kDrift = 45;
  // Round the middle of the view, where the sights are: the ring about the crosshair is 330 across.
  static constexpr float kSightsRadius = 185;
  static constexpr float kStep = 5;
  static constexpr float kHighest = 990;  // under the health bar and the kill count
  static constexpr float kMargin = 20;

  void OnEnable() override {
    // Its elements stand in canvas units from the window's middle, whatever the pose of the effect.
    Object().SetPosition(Vec3{0});
    Object().SetRotation(kNoRotation);
    _middle = Place(SeenAt(Object().Parent()->Position()));
    SendAwayThoseUnder();
    Play();
  }

  void Play() {
    SceneObject& content = *_content;
    tween::KillAll(content);
    content.SetLocalPosition({_middle, 0});
    tween::MoveLocal(content, {_middle + glm::normalize(_offset) * kDrift, 0}, kCallOutSeconds);
    tween::ScaleFrom(content, 0.3f, 1, kPopSeconds).Eased(Ease::OutBack);
    tween::Scale(content, 0.0f, kPopSeconds).Eased(Ease::InBack).Delayed(kCallOutSeconds - kPopSeconds);
  }

  // Where the point is seen on the canvas: straight ahead when it is behind the camera or there is none.
  static Vec2 SeenAt(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec3 screen = camera->WorldToScreen(point);
    return screen.z > 0 ? Service<Interface>().ScreenToCanvas(Vec2{screen}) : Vec2{};
  }

  Area AreaAround(Vec2 middle) const { return {middle - _halfSize, middle + _halfSize}; }

  bool CoversTheSights(Vec2 middle) const {
    const Area area = AreaAround(middle);
    return glm::length(glm::clamp(Vec2{0}, area.min, area.max)) < kSightsRadius;
  }

  Vec2 Place(Vec2 point) const {
    const Vec2 away = glm::normalize(_offset);
    Vec2 middle = point + _offset;
    for (float moved = 0; CoversTheSights(middle) && moved < 2 * kSightsRadius; moved += kStep)
      middle += away * kStep;
    const Area window = Service<Interface>().WindowArea().Grown(-_halfSize - Vec2{kMargin});
    return {std::clamp(middle.x, window.min.x, window.max.x),
            std::clamp(middle.y, window.min.y,
                       std::max(window.min.y, std::min(window.max.y, kHighest - _halfSize.y)))};
  }

  // Of its own kind are the copies of the same effect.
  void SendAwayThoseUnder() const {
    for (ScreenCallOut* other : FindAllInScene<ScreenCallOut>()) {
      SceneObject& effect = *other->Object().Parent();
      if (other == this || effect.name != Object().Parent()->name) continue;
      if (AreaAround(_middle).Overlaps(other->AreaAround(other->_middle).Grown(Vec2{0, kDrift})))
        effect.SetActive(false);
    }
  }

  Ref<SceneObject> _content;
  Vec2 _halfSize;
  Vec2 _offset;
  Vec2 _middle{0};
};

// An overlay over the battle's own, so that neither the sights nor the marks over the enemies print over a
// call-out, and under every screen and window above the battle.
constexpr int kCallOutOrder = static_cast<int>(UiLayer::Battle) + 1;

// Makes `object` show, as a ScreenCallOut, whatever is put under the returned child of that size.
SceneObject& AddCallOut(SceneObject& object, Vec2 size, Vec2 offset) {
  object.Add<KRV_DestroySelf>(kCallOutSeconds);
  SceneObject& screen = object.AddChild("OnScreen");
  screen.Add<Canvas>(kCallOutOrder);
  SceneObject& content = kit::Group(screen, "CallOut", {}, size);
  screen.Add<ScreenCallOut>(content, size, offset);
  return content;
}

void BuildTracer(SceneObject& object) {
  effects::EnemyTracer(object);
  object.Add<EnemyBullet>()._moveSpeed = kTracerSeconds;
}

void BuildDamageNumber(SceneObject& object) {
  kit::Value(AddCallOut(object, {220, 110}, {170, -70}), "Damage", {}, {220, 110}, kit::Light(88));
}

void BuildHeadShot(SceneObject& object) {
  SceneObject& callOut = AddCallOut(object, {640, 130}, {0, 130});
  kit::Icon(callOut, "head-shot", {-255, 0}, 120);
  kit::Label(callOut, "HeadShotCallOut", {60, 0}, {500, 120}, kit::Light(80).In(theme::kGold));
  SceneObject& burst = object.AddChild("Burst");
  effects::HeadShotBurst(burst);
  object.Add<OnEnableEvent>().OnEnableEvents.Wire(burst, &SceneObject::SetActive, true);
}

KRV_Combo& AddCombo(const SceneFrame& frame, PlayerController& player) {
  auto& combo = frame.Manager<KRV_Combo>();
  combo._playerController = player;
  combo._TextObject = combo.Object().AddChild("ComboDisplay");
  combo._TextObject->SetActive(false);

  SceneObject& callOut = AddCallOut(*combo._TextObject, {560, 120}, {0, -250});
  const Color ink = Color::Hex(0xFFE94A);
  kit::Label(callOut, "ComboCallOut", {-85, 0}, {300, 80}, kit::Light(56).In(ink).Right());
  combo._comboText = kit::Value(callOut, "Count", {150, 6}, {160, 110}, kit::Light(92).In(ink).Left());
  return combo;
}

}  // namespace

EnemyEffects::EnemyEffects(const Catalog& catalog)
    : tracer(CreateTemplate("EnemyTracer", BuildTracer)),
      muzzleFlash(CreateTemplate("EnemyMuzzleFlash", effects::DistantMuzzleFlash)),
      impact(CreateTemplate("EnemyImpact", effects::WoodImpact)),
      damageNumber(CreateTemplate("DamageNumber", BuildDamageNumber)),
      headShot(CreateTemplate("HeadShot", BuildHeadShot)),
      blood(CreateTemplate("DuelHit", effects::HitPuff)),
      lastBullet(CreateTemplate("LastBullet",
                                [&catalog](SceneObject& object) { BuildLastBullet(object, catalog); })) {}

void AddEnemyEffects(const SceneFrame& frame, PlayerController& player) {
  const auto& effects = frame.catalog.Get<EnemyEffects>();
  auto& pooled = frame.root.AddChild("EnemyEffects").Add<KRV_AddItemToPooler>();
  for (const Ref<ObjectTemplate>& effect : {effects.tracer, effects.muzzleFlash, effects.impact,
                                            effects.damageNumber, effects.headShot, effects.blood}) {
    pooled.Items.push_back({.objectToPool = effect, .PoolExpand = true});
  }
  player._combo = AddCombo(frame, player);
  player._lastSlowMotionBullet = effects.lastBullet;
}
