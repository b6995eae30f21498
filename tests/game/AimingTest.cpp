#include <fmt/format.h>

#include "battle/cover/PlayerTrigger.h"
#include "platform/camera/PitchYawController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "tests/game/FightTest.h"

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

}  // namespace
