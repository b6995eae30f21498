#include "tools/bot/Gunman.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/HeadShot.h"
#include "battle/player/DeadEyeController.h"
#include "battle/player/PlayerController.h"
#include "platform/camera/PitchYawController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Service.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiControl.h"
#include "tools/bot/Hands.h"
#include "tools/bot/Sight.h"

namespace {

// A person's pace: a quick swing of the view from cover, then the finer work in the aim view.
constexpr float kReactionSeconds = 0.35f;
constexpr float kMostUnitsAFrameInCover = 60;
constexpr int kMostFramesInCover = 30;
constexpr float kMostUnitsAFrame = 35;
constexpr int kMostAimingFrames = 90;
// How near the sights must come to the point aimed at, and how long they rest there on something in front of
// the man before he is taken to be hidden.
constexpr float kSettledDegrees = 0.3f;
constexpr int kFramesToSeeHimHidden = 20;
// Degrees down to the ground before him, and up to the sky over everybody's heads.
constexpr float kGroundPitch = 13;
constexpr float kSkyPitch = 13;
constexpr float kSecondsBetweenShots = 0.25f;

Vec3 CentreOf(const Collider& collider) { return collider.WorldBounds().Centre(); }

// What a shot along the ray would strike.
Collider* StruckBy(const PlayerController& player, const Ray& ray) {
  const auto hit = Physics::Raycast(ray, Physics::kUnlimited, player._layerMask);
  return hit ? Ref{hit->collider}.Get() : nullptr;
}

Vec3 AimingEye(const PlayerController& player) {
  const PlayerTrigger& cover = *player._currentPlayerTrigger;
  return (player._Rifle ? cover._ShootingSniperCamera : cover._ShootingPistolCamera)->Position();
}

// The pitch and yaw that would turn the camera onto the point.
Vec2 TurnTowards(const SceneObject& camera, Vec3 point) {
  const Vec3 wanted = ToEuler(LookRotation(point - camera.Position()));
  const Vec3 now = camera.Euler();
  return {DeltaAngle(now.x, wanted.x), DeltaAngle(now.y, wanted.y)};
}

bool WithinLookLimits(const PlayerTrigger& cover, Vec3 direction) {
  const SceneObject* mount = cover._pitchYaw->Object().Parent();
  const Vec3 turn = ToEuler(LookRotation(glm::conjugate(mount->Rotation()) * direction));
  const float pitch = DeltaAngle(0, turn.x);
  const float yaw = DeltaAngle(0, turn.y);
  return pitch >= cover._pitchMinZoom && pitch <= cover._pitchMaxZoom && yaw >= cover._yawMinZoom &&
         yaw <= cover._yawMaxZoom;
}

// A point on the screen at which a press reaches the world rather than the interface, so that a drag from it
// turns the view.
std::optional<Vec2> OpenGround() {
  const auto& interface = Service<Interface>();
  for (const Vec2& share : {Vec2{0.5f, 0.62f}, Vec2{0.3f, 0.7f}, Vec2{0.7f, 0.7f}, Vec2{0.5f, 0.45f}}) {
    const Vec2 point = interface.ScreenSize() * share;
    if (!interface.IsOver(point)) return point;
  }
  return std::nullopt;
}

// Whether both are parts of the same enemy.
bool OfOneMan(const Collider* one, const Collider* other) {
  const auto* man = one ? one->Object().FindInParents<EnemyController>() : nullptr;
  return man && man == other->Object().FindInParents<EnemyController>();
}

bool InSight(const PlayerController& player, const Collider& target) {
  const Vec3 eye = AimingEye(player);
  const Vec3 direction = Normalized(CentreOf(target) - eye);
  return WithinLookLimits(*player._currentPlayerTrigger, direction) &&
         StruckBy(player, {eye, direction}) == &target;
}

}  // namespace

PlayerController* Gunman::ReadyPlayer() {
  auto* player = FindInScene<PlayerController>();
  if (!player || !player->_currentPlayerTrigger || player->IsDead || player->Success) return nullptr;
  if (player->PlayerIsMoving || player->_slowMotionLastBulletActive || player->_reloadingNow) return nullptr;
  const bool canLeanOut = player->_focusButton->ActiveInHierarchy() &&
                          Sight::PointOf(*player->_focusButton->FindInChildren<UiControl>());
  return canLeanOut ? player : nullptr;
}

bool Gunman::ShootOnce() {
  const PlayerController* player = ReadyPlayer();
  Collider* target = player ? ChooseTarget(*player) : nullptr;
  if (target) {
    ShootAt(target);
    return true;
  }
  // Marked enemies stand still, so none will come out of hiding until the volley has been fired.
  const bool mustMark = player && player->RedDeadEye && player->_deadEyeController->Once;
  if (mustMark) ShootAtTheGround();
  return mustMark;
}

void Gunman::ShootAtTheGround() {
  if (!LeanOut()) return;
  TiltDown(kGroundPitch);
  _hands.Wait(kReactionSeconds);
  _hands.Up();
}

bool Gunman::ShootAt(Ref<Collider> target) {
  AimFromCover(target);
  if (!LeanOut()) return false;
  _hands.Wait(kReactionSeconds);
  const bool found = Track(target);
  if (found) {
    _hands.Up();
  } else {
    DuckBack();
  }
  _hands.Wait(kSecondsBetweenShots);
  return found;
}

void Gunman::StayExposed(float seconds) {
  const Ref player = ReadyPlayer();
  if (!LeanOut()) return;
  const bool firedBefore = player->_firstBulletFired;  // nobody shoots back until he has
  TiltDown(-kSkyPitch);
  if (firedBefore) _hands.WaitUntil([&] { return !player || player->IsDead; }, seconds);
  _hands.Up();
}

Collider* Gunman::ChooseTarget(const PlayerController& player) {
  const bool wantsHead = _random.Chance(headShotShare);
  Collider* best = nullptr;
  float bestScore = 0;
  for (Collider* candidate : FindAllInScene<Collider>()) {
    const SceneObject& object = candidate->Object();
    const bool isKey = object.tag == "Key";
    if ((!isKey && object.tag != "EnemyCollider") || !candidate->Enabled() || !InSight(player, *candidate))
      continue;
    if (isKey) return candidate;
    // A large part, near where the sights already are.
    const Vec3 size = candidate->WorldBounds().Size();
    const bool suits = (object.Find<HeadShot>() != nullptr) == wantsHead;
    const float turn = glm::length(TurnTowards(*player._camera, CentreOf(*candidate)));
    const float score = (suits ? 100.f : 1.f) * std::min(size.x, size.z) / (10 + turn);
    if (score <= bestScore) continue;
    best = candidate;
    bestScore = score;
  }
  return best;
}

bool Gunman::LeanOut() {
  const PlayerController* player = ReadyPlayer();
  if (player) _hands.Down(*Sight::PointOf(*player->_focusButton->FindInChildren<UiControl>()));
  return player != nullptr;
}

void Gunman::TiltDown(float degrees) {
  const Ref player = FindInScene<PlayerController>();
  if (!player || !player->_currentPlayerTrigger) return;
  const int frames = 10;
  const PitchYawController& view = *player->_currentPlayerTrigger->_pitchYaw;
  for (int frame = 0; frame < frames && player; ++frame) {
    const float units = degrees / frames / view.DegreesPerUnit().x;
    _hands.DragBy({0, -units * Service<Interface>().PixelsPerUnit()});
  }
}

void Gunman::AimFromCover(Ref<Collider> target) {
  const Ref player = ReadyPlayer();
  const auto ground = OpenGround();
  if (!player || !ground) return;
  // The scope looks out from the eyes, along the line on which the view over the shoulder centres.
  const Ref eyes = player->_currentPlayerTrigger->_pivotPoint;
  _hands.Down(*ground);
  for (int frame = 0; frame < kMostFramesInCover; ++frame) {
    if (!player || !target || !eyes || !player->_currentPlayerTrigger || player->_shootZoom) break;
    const PitchYawController& view = *player->_currentPlayerTrigger->_pitchYaw;
    if (StepTowards(view, *eyes, CentreOf(*target), kMostUnitsAFrameInCover) < kSettledDegrees) break;
  }
  _hands.Up();
}

bool Gunman::Track(Ref<Collider> target) {
  const Ref player = FindInScene<PlayerController>();
  int framesBlocked = 0;
  for (int frame = 0; frame < kMostAimingFrames; ++frame) {
    if (!player || !target || !player->_currentPlayerTrigger || !player->_shootZoom) return false;
    const SceneObject& camera = *player->_camera;
    const Collider* struck = StruckBy(*player, {camera.Position(), camera.Forward()});
    if (struck == target.Get()) return true;
    if (glm::length(TurnTowards(camera, CentreOf(*target))) < kSettledDegrees) {
      // On the spot, with his own arm before it: that will do. Anything else there hides him.
      if (OfOneMan(struck, target.Get())) return true;
      if (++framesBlocked > kFramesToSeeHimHidden) return false;
    }
    StepTowards(*player->_currentPlayerTrigger->_pitchYaw, camera, CentreOf(*target), kMostUnitsAFrame);
  }
  return false;
}

float Gunman::StepTowards(const PitchYawController& view, const SceneObject& sights, Vec3 point, float pace) {
  const Vec2 turn = TurnTowards(sights, point);
  // Half of the way in each frame, since the view trails the finger.
  const Vec2 degrees = view.DegreesPerUnit();
  const Vec2 units = Vec2{turn.y / degrees.y, -turn.x / degrees.x} * 0.5f;
  _hands.DragBy(glm::clamp(units, -pace, pace) * Service<Interface>().PixelsPerUnit());
  return glm::length(turn);
}

void Gunman::DuckBack() {
  const PlayerController* player = FindInScene<PlayerController>();
  const UiControl* duck =
      player && player->aimCancelButton ? player->aimCancelButton->FindInChildren<UiControl>() : nullptr;
  const auto point = duck ? Sight::PointOf(*duck) : std::nullopt;
  if (point) _hands.DragTo(*point);
  _hands.Up();
}
