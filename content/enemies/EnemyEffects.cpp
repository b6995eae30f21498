#include "content/enemies/EnemyEffects.h"

#include "battle/enemy/EnemyBullet.h"
#include "battle/hits/KRV_Combo.h"
#include "battle/player/PlayerController.h"
#include "content/effects/Effects.h"
#include "content/enemies/LastBullet.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/pool/KRV_DestroySelf.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace {

constexpr float kTracerSeconds = 0.28f;
constexpr float kCallOutSeconds = 0.9f;
constexpr float kCallOutRise = 45;  // canvas units
constexpr float kCallOutMetresPerUnit = 0.0052f;

// Makes `object` show, for a moment after each activation, whatever is put under the returned child. That
// pops up at `position`, drifts upwards and shrinks away, over everything else in the world.
SceneObject& AddCallOut(SceneObject& object, Vec2 position) {
  object.Add<Canvas>(WorldPlacement{.metresPerUnit = kCallOutMetresPerUnit, .showsThroughWalls = true});
  object.Add<KRV_DestroySelf>(kCallOutSeconds);
  SceneObject& content = kit::Group(object, "CallOut", position);
  content.Add<OnEnableEvent>().OnEnableEvents.Wire(content, [&content, position] {
    constexpr float kPopSeconds = 0.16f;
    tween::KillAll(content);
    content.SetLocalPosition({position, 0});
    tween::MoveLocalY(content, position.y + kCallOutRise, kCallOutSeconds);
    tween::ScaleFrom(content, 0.3f, 1, kPopSeconds).Eased(Ease::OutBack);
    tween::Scale(content, 0.0f, kPopSeconds).Eased(Ease::InBack).Delayed(kCallOutSeconds - kPopSeconds);
  });
  return content;
}

void BuildTracer(SceneObject& object) {
  effects::EnemyTracer(object);
  object.Add<EnemyBullet>()._moveSpeed = kTracerSeconds;
}

void BuildDamageNumber(SceneObject& object) {
  kit::Value(AddCallOut(object, {105, -30}), "Damage", {}, {220, 100}, kit::Light(76));
}

void BuildHeadShot(SceneObject& object) {
  kit::Label(AddCallOut(object, {0, 115}), "HeadShotCallOut", {}, {420, 90}, kit::Light(58).In(theme::kGold));
  SceneObject& burst = object.AddChild("Burst");
  effects::HeadShotBurst(burst);
  object.Add<OnEnableEvent>().OnEnableEvents.Wire(burst, &SceneObject::SetActive, true);
}

KRV_Combo& AddCombo(const SceneFrame& frame, PlayerController& player) {
  auto& combo = frame.Manager<KRV_Combo>();
  combo._playerController = player;
  combo._TextObject = combo.Object().AddChild("ComboDisplay");
  combo._TextObject->SetActive(false);

  SceneObject& callOut = AddCallOut(*combo._TextObject, {0, -150});
  const Color ink = Color::Hex(0xFFE94A);
  kit::Label(callOut, "ComboCallOut", {-120, 0}, {300, 80}, kit::Light(52).In(ink).Right());
  combo._comboText = kit::Value(callOut, "Count", {115, 6}, {160, 110}, kit::Light(88).In(ink).Left());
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
