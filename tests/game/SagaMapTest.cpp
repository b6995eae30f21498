// The trail map, opened from the win screen.
#include "content/levels/LevelFile.h"
#include "core/flow/MenuController.h"
#include "meta/saga/SagaMap.h"
#include "platform/camera/Spline.h"
#include "platform/host/Screen.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Translations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/game/GameTest.h"

namespace {

class SagaMapTest : public GameTest {
 protected:
  // Wins that level in a window of that size and opens the map beside the next button.
  void OpenAfterWinning(int level, glm::ivec2 window = {432, 960}) {
    SaveAtLevel(level);
    Launch();
    SetScreenSize(window.x, window.y);  // a launch begins at the default
    bot.style = PlayStyle::Careless;
    ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("WinScreen/SagaMapButton") != nullptr; }));
    Tap("WinScreen/SagaMapButton");
    hands.Wait(2.5f);  // the zoom
  }

  // The screen rectangle of an element of the interface, or of a 3D canvas.
  static Area OnScreen(const SceneObject& element) {
    const Canvas& canvas = *element.FindInParents<Canvas>();
    const Area local = element.Get<UiRect>().LocalArea();
    Area box{Vec2{1e9f}, Vec2{-1e9f}};
    for (const Vec2& corner :
         {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
      const Vec2 point = canvas.PlaneToScreen(Vec2{canvas.ElementToPlane(element) * Vec4{corner, 0, 1}});
      box = box.Union({point, point});
    }
    return box;
  }

  // What the stop's picture covers on the screen, its signs and the marks on the ground, through a whole
  // swell and shrink of its rim.
  Area PictureOf(const SceneObject& stop, const Camera& camera) {
    Area box{Vec2{1e9f}, Vec2{-1e9f}};
    for (int frame = 0; frame < 80; ++frame) {
      for (const UiGraphic* sign : stop.FindAllInChildren<UiGraphic>())
        box = box.Union(OnScreen(sign->Object()));
      for (const MeshRenderer* mark : stop.FindAllInChildren<MeshRenderer>()) {
        const Bounds bounds = mark->mesh->bounds.Transformed(mark->Object().WorldMatrix());
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 at =
              glm::mix(bounds.min, bounds.max, Vec3{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1});
          const Vec2 point{camera.WorldToScreen(at)};
          box = box.Union({point, point});
        }
      }
      RunFrames();
    }
    return box;
  }

  // Whether a copy of that template stands on the stop.
  static bool Has(int stop, std::string_view mark) {
    for (const SagaMapStates* area : FindAllInScene<SagaMapStates>()) {
      for (const Ref<SceneObject>& point : area->_points) {
        if (point->name != "Stop" + std::to_string(stop)) continue;
        for (int i = 0; i < point->ChildCount(); ++i) {
          if (point->Child(i).name == mark) return true;
        }
      }
    }
    return false;
  }
};

TEST_F(SagaMapTest, ShowsTheAreasUpToTheCurrentStopAndLeadsBackToTheWinScreen) {
  OpenAfterWinning(5);
  ASSERT_FALSE(HasFatalFailure());
  Snapshot("saga-map");
  for (int stop = 1; stop <= 12; ++stop) {
    SCOPED_TRACE(stop);
    EXPECT_TRUE(Sight::Pressable("Stop" + std::to_string(stop) + "/SagaStop/Button"));
    EXPECT_EQ(Has(stop, "SagaReached"), stop <= 6);
    EXPECT_EQ(Has(stop, "SagaLocked"), stop > 6);
    EXPECT_EQ(Has(stop, "SagaCurrent"), stop == 6);
  }
  EXPECT_FALSE(Has(13, "SagaStop")) << "the second area waits";
  EXPECT_THAT(GetInScene<Spline>().Points(), testing::SizeIs(6));
  // Drawn in the trail's material, whose ruts repeat the more often the further he has come.
  const auto& trail = GetInScene<Spline>().Object().Get<MeshRenderer>();
  EXPECT_TRUE(trail.mesh && trail.material.texture);
  EXPECT_NEAR(trail.material.textureScale.y, 0.1f + 3.9f * 6 / 100, 1e-4f);
  const SagaMap& saga = GetInScene<SagaMap>();
  EXPECT_FLOAT_EQ(saga.mapCamera->fieldOfView, saga.States[0]->Fov);
  EXPECT_FALSE(Sight::Pressable("Next")) << "the win screen is out of the way";
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());

  Tap("SagaMap/Back");
  EXPECT_TRUE(Sight::Pressable("WinScreen/Next"));
  EXPECT_NE(Camera::Main(), GetInScene<SagaMap>(Inactive::Include).mapCamera.Get());
}

// The current stop plays the level that the save is at; every other stop stays where it is, since its scene
// would play under another level's number and label and then move the run on from the wrong scene, and
// tells the player why.
TEST_F(SagaMapTest, OnlyTheCurrentStopPlaysAndItsLevelKeepsTheRunInStep) {
  OpenAfterWinning(2);
  ASSERT_FALSE(HasFatalFailure());
  const std::string locked = Translations::Of("LOCKED"), won = Translations::Of(SagaMapButton::kWonAlready);
  const std::pair<int, const std::string&> answers[] = {
      {5, locked}, {4, locked}, {1, won}, {2, won}};  // ahead, the next one, behind, the one just won
  for (const auto& [stop, answer] : answers) {
    SCOPED_TRACE(stop);
    hands.Wait(3.5f);  // for the last answer to go
    ASSERT_THAT(Sight::Texts(),
                testing::Not(testing::AnyOf(testing::Contains(locked), testing::Contains(won))));
    Tap("Stop" + std::to_string(stop) + "/SagaStop/Button");
    EXPECT_THAT(Sight::Texts(), testing::Contains(answer));
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Level02");
    EXPECT_TRUE(Sight::Pressable("SagaMap/Back"));
  }

  Tap("Stop3/SagaStop/Button");
  AwaitSceneChange();
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level03");
  EXPECT_THAT(Sight::Texts(), testing::Contains("LEVEL 3"));
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("WinScreen/Next") != nullptr; }));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 4);
  EXPECT_EQ(Preferences::GetString(SaveKeys::kLevelLabel), "LEVEL 4");
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex), Service<Scenes>().ActiveIndex() + 1);
}

// Past the last stop the level number goes on while the scenes come round again: the player stands at the
// stop of his saved level's scene, which carries the flag, takes the camera to its area and plays that level
// as the win screen's next button would, while every other stop, all of them won, points him to that flag.
TEST_F(SagaMapTest, PastTheLastStopTheSavedLevelsSceneIsTheCurrentStop) {
  const std::string won = Translations::Of(SagaMapButton::kWonAlready);
  const struct { int level, stop; } cases[] = {{37, 1}, {40, 4}, {72, 36}, {85, 13}};
  for (const auto& [level, stop] : cases) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    OpenAfterWinning(level - 1);
    ASSERT_FALSE(HasFatalFailure());
    const SagaMap& saga = GetInScene<SagaMap>();
    const int stops = 3 * 12;
    for (int other = 1; other <= stops; ++other) {
      EXPECT_EQ(Has(other, "SagaCurrent"), other == stop) << "stop " << other;
      EXPECT_TRUE(Has(other, "SagaReached")) << "stop " << other;
    }
    const SagaMapStates& area = *saga.States[(stop - 1) / 12];
    EXPECT_EQ(saga.CameraFollowPoint->Position(), area._centerPoint->Position());
    EXPECT_THAT(GetInScene<Spline>().Points(), testing::SizeIs(stops));
    // The trail grows no longer, and neither do its ruts shrink: as many repeat along it as at the last stop.
    const auto& trail = GetInScene<Spline>().Object().Get<MeshRenderer>();
    EXPECT_NEAR(trail.mesh->vertices.back().uv.y * trail.material.textureScale.y,
                SagaMap::LineRepeatsAt(stops), 1e-3f);

    // A won stop beside the flag, in the same area.
    const int neighbour = stop % 12 == 1 ? stop + 1 : stop - 1;
    Tap("Stop" + std::to_string(neighbour) + "/SagaStop/Button");
    EXPECT_THAT(Sight::Texts(), testing::Contains(won));
    EXPECT_EQ(Service<Scenes>().ActiveName(), LevelNames("Level").at((level - 2) % stops));

    Tap("Stop" + std::to_string(stop) + "/SagaStop/Button");
    AwaitSceneChange();
    EXPECT_EQ(Service<Scenes>().ActiveName(), LevelNames("Level").at(stop - 1));
    EXPECT_THAT(Sight::Texts(), testing::Contains("LEVEL " + std::to_string(level)));
    ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("WinScreen/Next") != nullptr; }));
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), level + 1);
    EXPECT_EQ(Preferences::GetString(SaveKeys::kLevelLabel), "LEVEL " + std::to_string(level + 1));
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex), stop % stops + 1);
  }
}

TEST_F(SagaMapTest, TheNextAreaIsBuiltOnceTheCurrentStopLiesInIt) {
  OpenAfterWinning(12);
  ASSERT_FALSE(HasFatalFailure());
  Snapshot("saga-map-second-area");
  EXPECT_TRUE(Has(13, "SagaCurrent"));
  EXPECT_TRUE(Has(24, "SagaLocked"));
  EXPECT_FALSE(Has(25, "SagaStop"));
  const SagaMap& saga = GetInScene<SagaMap>();
  EXPECT_EQ(saga.CameraFollowPoint->Position(), saga.States[1]->_centerPoint->Position());
}

// Every stop of the current area, lock and all, shows whole between the title and the back button, in an
// upright window and a wide one.
TEST_F(SagaMapTest, NoStopHidesBehindTheTitleOrTheBackButton) {
  for (const int won : {5, 12, 29}) {
    for (const auto& [width, height] : {std::pair{432, 960}, std::pair{960, 432}}) {
      SCOPED_TRACE(testing::Message() << "after level " << won << " at " << width << "x" << height);
      OpenAfterWinning(won, {width, height});
      ASSERT_FALSE(HasFatalFailure());
      const auto& screen = Service<Interface>();
      const auto onScreen = [&](const char* path) {
        const Area area = Sight::Shown(path)->Get<UiRect>().WorldArea();
        return Area{screen.CanvasToScreen(area.min), screen.CanvasToScreen(area.max)};
      };
      const float belowTitle = onScreen("SagaMap/Banner").min.y;
      const float aboveBack = onScreen("SagaMap/Back").max.y;

      const SagaMap& saga = GetInScene<SagaMap>();
      const Camera& camera = *saga.mapCamera;
      const SagaMapStates& area = *saga.States[saga._CalculateStatesFromLevelNumber];
      for (const Ref<SceneObject>& stop : area._points) {
        SCOPED_TRACE(stop->name);
        // The stop's disc, and the lock at its top right.
        const Vec3 top = stop->Position() + camera.Object().Up() * 1.3f;
        const Vec3 bottom = stop->Position() - camera.Object().Up() * 1.0f;
        EXPECT_LT(camera.WorldToScreen(top).y, belowTitle);
        EXPECT_GT(camera.WorldToScreen(bottom).y, aboveBack);
        EXPECT_GT(camera.WorldToScreen(stop->Position()).x, 0);
        EXPECT_LT(camera.WorldToScreen(stop->Position()).x, static_cast<float>(width));
      }
    }
  }
}

// Wherever the player stands, the current stop, its flag and its marks on the ground show whole between the
// title and the back button once the camera has settled, on a phone and in a wide window; and the flag
// stands out above the stop, large enough to read as a flag.
TEST_F(SagaMapTest, TheCurrentStopAndItsFlagStandClearOfTheTitleAndBackAtEveryLevel) {
  for (int level = 2; level <= 37; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    OpenAfterWinning(level - 1);
    ASSERT_FALSE(HasFatalFailure());
    const SagaMap& saga = GetInScene<SagaMap>();
    const int current = saga.CurrentStop();
    const SceneObject& stop = *saga.States[(current - 1) / 12]->_points[(current - 1) % 12];
    for (const auto& [width, height] : {std::pair{432, 960}, std::pair{1920, 1080}}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height);
      SetScreenSize(width, height);
      RunFrames(2);
      Snapshot("trail-level" + std::to_string(level) + "-" + std::to_string(width));
      const Area picture = PictureOf(stop, *saga.mapCamera);
      EXPECT_FALSE(picture.Overlaps(OnScreen(*Sight::Shown("SagaMap/Banner"))));
      EXPECT_FALSE(picture.Overlaps(OnScreen(*Sight::Shown("SagaMap/Back"))));
      EXPECT_TRUE(Area({}, {width, height}).Contains(picture));

      const SceneObject* cloth = Sight::Shown(stop.name + "/Flag/trail-flag");
      EXPECT_TRUE(cloth);
      if (!cloth) continue;
      const Area flag = OnScreen(*cloth);
      const Area rim = OnScreen(*Sight::Shown(stop.name + "/Rim/Gold"));
      EXPECT_GE(flag.Size().y, 0.045f * height) << "a flag at a glance";
      EXPECT_GE(flag.max.y - rim.max.y, 0.3f * flag.Size().y) << "its cloth flies above the rim";
    }
  }
}

TEST_F(SagaMapTest, AStopThatIsNoLevelSceneLoadsNothing) {
  SaveAtLevel(3);
  Launch();
  const int pastTheLevels = GetInScene<MenuController>().MaxRandomScene + 1;
  ASSERT_TRUE(Service<Scenes>().Has(pastTheLevels));
  auto& stop = Make<SagaMapButton>([&](SagaMapButton& it) {
    it.SceneIndex = pastTheLevels;
    it.IsCurrent = true;
  });
  stop.ChangeScene();
  RunFrames(3);
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level03");
}

}  // namespace
