#include <fmt/format.h>

#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/HeadShot.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraDirector.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/PitchYawController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/host/Screen.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiImage.h"
#include "tests/game/FightTest.h"
#include "toolkit/ai/StateController.h"

namespace {

class AimingTest : public FightTest {
 protected:
  // Degrees turned, right and down, by a drag of 100 canvas units to the right and 100 down, given over a
  // few frames as a finger would. With `leanOut` the drag starts on the focus button, in the aim view.
  Vec2 TurnOf100Units(bool leanOut) {
    const Vec2 screen = Service<Interface>().ScreenSize();
    const float pixels = 100 * Service<Interface>().PixelsPerUnit();
    if (leanOut) {
      PressFocusButton();
    } else {
      hands.Down(screen * Vec2{0.5f, 0.62f});
    }
    hands.Wait(0.6f);  // until the view has blended into its field
    const PitchYawController& view = *player->_currentPlayerTrigger->_pitchYaw;
    const Vec2 before{view.yaw, view.pitch};
    for (int step = 0; step < 4; ++step) hands.DragBy(Vec2{pixels, -pixels} / 4.f);
    const Vec2 turn = Vec2{view.yaw, view.pitch} - before;
    hands.DragBy(Vec2{-pixels, pixels});  // and back, to stay clear of the limits
    hands.Up();
    hands.Wait(1.5f);  // back in cover
    return turn;
  }

  float Field() const { return Camera::Main()->fieldOfView; }

  // What the middle of the view rests on, within the crosshair's reach.
  const Collider* UnderTheSights() const {
    const SceneObject& camera = *player->_camera;
    const auto hit = Physics::Raycast({camera.Position(), camera.Forward()}, 100, player->_layerMask);
    return hit ? hit->collider.Get() : nullptr;
  }
  static bool IsRed(const UiImage& dot) { return dot.color == Color{1, 0, 0, 1}; }
  static std::string NameOf(const Collider* part) { return part ? part->Object().name : "nothing"; }

  // Drags from open ground, in cover, to bring the middle of the view onto the point, lets go, and waits for
  // the view to come to rest.
  void TurnTheCoverViewTowards(Vec3 point) {
    const PitchYawController& view = *player->_currentPlayerTrigger->_pitchYaw;
    hands.Down(Service<Interface>().ScreenSize() * Vec2{0.5f, 0.62f});
    for (int frame = 0; frame < 60; ++frame) {
      const SceneObject& camera = *player->_camera;
      const Vec3 wanted = ToEuler(LookRotation(point - camera.Position()));
      const Vec2 turn{DeltaAngle(camera.Euler().x, wanted.x), DeltaAngle(camera.Euler().y, wanted.y)};
      if (glm::length(turn) < 0.02f) break;
      const Vec2 units = Vec2{turn.y / view.DegreesPerUnit().y, -turn.x / view.DegreesPerUnit().x} * 0.3f;
      hands.DragBy(units * Service<Interface>().PixelsPerUnit());
    }
    hands.Up();
    hands.Wait(0.4f);
  }

  // Waits, with the finger held still, until the view has blended into the sights.
  void AwaitTheSights() {
    const auto& director = player->_camera->Get<CameraDirector>();
    hands.WaitUntil([&] { return player->_shootZoom && !director.IsBlending(); }, 2);
    hands.Wait(Hands::kFrameSeconds);
  }

  // Swings the sights up over everybody's heads, fires there, and waits to be back in cover.
  void FireAtTheSky() {
    hands.DragBy({0, 500});
    hands.Up();
    hands.WaitUntil([] { return Gunman::ReadyPlayer() != nullptr; }, 4);
  }

  // The collider that a ray from that place towards the point meets first.
  const Collider* SeenFrom(Vec3 from, Vec3 point) const {
    const auto hit = Physics::Raycast({from, point - from}, Physics::kUnlimited, player->_layerMask);
    return hit ? hit->collider.Get() : nullptr;
  }
  // Whether the point is on that collider as the eyes, from which the shot leaves, and the view over the
  // shoulder both see it.
  bool ShowsAt(const Collider& part, Vec3 point) const {
    const Vec3 eyes = player->_currentPlayerTrigger->_pivotPoint->Position();
    return SeenFrom(eyes, point) == &part && SeenFrom(player->_camera->Position(), point) == &part;
  }

  // The first living enemy whose head is that far from the eyes, once his head shows; he then holds still.
  const Collider* HeadBetween(float nearest, float farthest) {
    const Vec3 eyes = player->_currentPlayerTrigger->_pivotPoint->Position();
    const Collider* head = nullptr;
    const auto shows = [&] {
      for (const Ref<EnemyController>& enemy : roster->_allEnemyList) {
        for (const Ref<Collider>& part : enemy->_Collider) {
          const Vec3 centre = part->WorldBounds().Centre();
          const float distance = glm::distance(centre, eyes);
          if (!part->Object().Find<HeadShot>() || distance < nearest || distance > farthest) continue;
          if (!ShowsAt(*part, centre)) continue;
          head = part.Get();
          return true;
        }
      }
      return false;
    };
    if (!hands.WaitUntil(shows, 20)) return nullptr;
    auto& enemy = *head->Object().FindInParents<EnemyController>();
    enemy._CurrentAnimator->speed = 0;
    enemy._stateController->SetEnabled(false);
    if (enemy._pathAgent) enemy._pathAgent->SetEnabled(false);
    return head;
  }
};

// A drag is measured in canvas units, as the interface is, so that it feels the same in every window; and a
// zoomed view turns as much less as it is narrower, so that the world keeps pace with the finger.
TEST_F(AimingTest, ADragTurnsTheSameInEveryWindowAndTheWorldFollowsTheFingerWhenZoomed) {
  for (const int level : {kStreetLevel, kRifleLevel}) {
    SCOPED_TRACE(level);
    EnterLevel(level);
    const PlayerTrigger& cover = *player->_currentPlayerTrigger;
    const glm::ivec2 shapes[] = {{432, 960}, {540, 1600}, {960, 432}};
    std::optional<Vec2> firstLook, firstAim;
    for (const glm::ivec2& shape : shapes) {
      SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
      SetScreenSize(shape.x, shape.y);
      hands.Wait(0.2f);
      const Vec2 look = TurnOf100Units(false);
      const float lookField = Field();
      const Vec2 aim = TurnOf100Units(true);
      const float aimField = player->_Rifle ? cover._ShootingSniperCamera->Get<VirtualCamera>().fieldOfView
                                            : cover._ShootingPistolCamera->Get<VirtualCamera>().fieldOfView;
      EXPECT_NEAR(look.x, look.y, 0.01f) << "as much up and down as sideways";
      EXPECT_NEAR(aim.x, aim.y, 0.01f);
      if (!firstLook) firstLook = look, firstAim = aim;
      EXPECT_NEAR(look.x, firstLook->x, 0.01f) << "the same in every window";
      EXPECT_NEAR(aim.x, firstAim->x, 0.01f);

      // The angle that 100 units span at the middle of a view as high as the canvas: where the world under
      // the finger goes.
      const auto spanned = [](float field) {
        return Degrees(std::atan(std::tan(Radians(field / 2)) * 100 / (Canvas::kSize.y / 2)));
      };
      const auto spread = [](float field) { return std::tan(Radians(field / 2)); };
      EXPECT_NEAR((aim.x / cover._zoomSensetive) / (look.x / cover._LookSensetive),
                  spread(aimField) / spread(lookField), 0.01f)
          << "at the same sensitivity a narrower view turns less, as much as it magnifies";
      EXPECT_NEAR(aim.x / spanned(aimField), 1, 0.4f) << "the crosshair keeps close to the finger";
      EXPECT_GT(look.x / spanned(lookField), aim.x / spanned(aimField)) << "looking around goes faster";
    }
  }
}

// In cover the view looks over his shoulder, and its dot turns red over an enemy. Wherever the dot is red
// over a part of a man, near or far, leaning out without moving the finger puts the crosshair on that same
// part, and a quick tap, which fires while the view swings into the sights, strikes it too.
TEST_F(AimingTest, TheRedDotInCoverMarksThePartThatTheShotStrikesOnceHeLeansOut) {
  struct Row {
    int level;
    float nearest, farthest;  // metres from the eyes
  };
  // The distances at which the levels put their men: a pistol's near and far (a lookout in a loft), and a
  // rifle's middle and far.
  constexpr int kLoftLevel = 4;
  const Row rows[] = {
      {kStreetLevel, 8, 12}, {kLoftLevel, 15, 19}, {kRifleLevel, 14, 18}, {kRifleLevel, 20, 27}};
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("level {}, {} to {} m", row.level, row.nearest, row.farthest));
    EnterLevel(row.level);
    // He holds his hand steady: the aim view's slow sway is left out, so as to see where leaning out puts the
    // sights.
    player->_FeedbackSniperStabile->cameraImpulses.clear();
    const Collider* head = HeadBetween(row.nearest, row.farthest);
    ASSERT_NE(head, nullptr) << "no man's head shows at that distance";

    // Across his head and shoulders, and down from over his hat to his belt, in steps of 5 cm.
    const Vec3 centre = head->WorldBounds().Centre();
    const Vec3 across = player->_camera->Right() * 0.05f;
    const Vec3 down = -player->_camera->Up() * 0.05f;
    std::vector<Vec3> spots;
    for (int step = -8; step <= 8; ++step) spots.push_back(centre + across * float(step));
    for (int step = -4; step <= 16; ++step) spots.push_back(centre + down * float(step));

    int promises = 0;
    bool headPromised = false;
    for (const Vec3& spot : spots) {
      TurnTheCoverViewTowards(spot);
      if (!IsRed(*player->screenSniper)) continue;
      const Collider* marked = UnderTheSights();
      ++promises;
      headPromised = headPromised || marked == head;
      // A quick tap lets go while the view still swings into the sights.
      PressFocusButton();
      hands.Wait(0.1f);
      const Collider* tapped = UnderTheSights();
      EXPECT_EQ(tapped, marked) << "the dot was red over " << NameOf(marked) << ", and a quick tap strikes "
                                << NameOf(tapped) << ", " << glm::distance(spot, centre)
                                << " m from the head";
      AwaitTheSights();
      const Collider* struck = UnderTheSights();
      EXPECT_EQ(struck, marked) << "the dot was red over " << NameOf(marked) << ", and the crosshair is on "
                                << NameOf(struck) << ", " << glm::distance(spot, centre)
                                << " m from the head";
      EXPECT_TRUE(IsRed(*(player->_Rifle ? player->screenSniper : player->screenPistol)));
      FireAtTheSky();
    }
    EXPECT_GE(promises, 10) << "the dot is red over most of him";
    EXPECT_TRUE(headPromised);
  }
}

}  // namespace
