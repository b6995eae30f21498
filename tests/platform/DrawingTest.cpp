// These draw for real, offscreen, and look at the pixels.
#include "platform/host/Screen.h"
#include "platform/math/Numbers.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/MergedScenery.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"
#include "platform/render/Ribbons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/support/RuntimeTest.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Allows each of red, green and blue to be off by less than 0.1. Alpha is not compared, and the
// listener prints the colour found when a match fails.
MATCHER_P(LooksLike, wanted, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  const Color off = arg - wanted;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.1f;
}

// A square of 2 m that faces -Z.
MeshPtr Card(Color color, float glow = 1) {
  // With a glow of 1 a card shows its own colour though the scene has no light. The shadow test
  // passes 0 for its ground, so that light and shade show on it.
  std::vector<Vertex> corners;
  // Seen from -Z the corners run clockwise, and both triangles below keep that order, which
  // decides the side that is the front. The uv goes from (0, 0) at the lower left to (1, 1) at the
  // upper right.
  for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
    corners.push_back({.position{corner, 0},
                       .normal = -kForward,
                       .color = color,
                       .uv = (corner + 1.f) / 2.f,
                       .glow = glow});
  }
  return MakeMesh(corners, {0, 1, 2, 0, 2, 3});
}

// Sets up a small screen and a camera at the origin that looks along +Z. Its blue background is
// the colour read wherever nothing was drawn.
class DrawingTest : public RuntimeTest {
 protected:
  static constexpr int kWidth = 108;
  static constexpr int kHeight = 240;

  DrawingTest() {
    // The camera member exists by now, because member initialisers run before the constructor's
    // body.
    SetScreenSize(kWidth, kHeight);
    camera->background = kBlue;
  }

  MeshRenderer& Place(MeshPtr mesh, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = CreateObject("Card", parent);
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh));
  }

  Color ColorAt(Vec3 point) {
    const Vec3 onScreen = camera->WorldToScreen(point);
    // Screen points count y from the bottom and screenshot rows from the top, so y = 0 is row 239.
    // Each call draws anew, so a change to the scene shows without running frames.
    return TakeScreenshot().At(ToInt(onScreen.x), kHeight - 1 - ToInt(onScreen.y));
  }

  DrawCounts CountsOfAFrame() {
    // Draws first, so that the counts belong to the scene as it is now.
    TakeScreenshot();
    return Service<Painter>().Counts();
  }

  Ref<Camera> camera = Make<Camera>();
};

TEST_F(DrawingTest, TheNearestFrontFaceOfTheShownLayersIsSeen) {
  const Vec3 ahead{0, 2, 10};
  // At 1.5 times the distance the green card lies on the same line of sight, so it shows exactly
  // when the red one does not.
  Place(Card(kGreen), ahead * 1.5f);
  SceneObject& near = Place(Card(kRed), ahead).Object();
  EXPECT_THAT(ColorAt(ahead), LooksLike(kRed));
  EXPECT_THAT(ColorAt({0, -2, 10}), LooksLike(kBlue));

  // A negative scale reverses the winding of the triangles, which would turn the front into a back
  // if it were not allowed for.
  near.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt(ahead), LooksLike(kRed)) << "a mirrored mesh keeps its front";
  near.SetEuler({0, 180, 0});
  EXPECT_THAT(ColorAt(ahead), LooksLike(kGreen));

  // Turned to the front again, the red card can only be hidden by its layer.
  near.SetEuler({});
  near.layer = 3;
  camera->cullingMask = LayerMask::AllBut({3});
  EXPECT_THAT(ColorAt(ahead), LooksLike(kGreen));
}

TEST_F(DrawingTest, TheForegroundIsDrawnOverANearerWall) {
  Place(Card(kGreen), {0, 0, 2});
  Place(Card(kRed), {0, 0, 6}).Object().layer = 12;
  camera->foregroundMask = LayerMask::Of({12});
  EXPECT_THAT(ColorAt(kForward), LooksLike(kRed));
  // The foreground mask does not override the culling mask: a layer has to be in the latter to be
  // drawn at all.
  camera->cullingMask = LayerMask::AllBut({12});
  EXPECT_THAT(ColorAt(kForward), LooksLike(kGreen));
}

TEST_F(DrawingTest, EachRendererOfAMeshHasItsOwnMaterial) {
  const MeshPtr card = Card(kWhite);
  MeshRenderer& upper = Place(card, {0, 2, 10});
  Place(card, {0, -2, 10});
  upper.MaterialAt(0).SetColor("_Color", kRed.WithAlpha(0.5f));
  // Half of red over the blue background gives (0.5, 0, 0.5). The lower card uses the same mesh
  // and must stay white.
  EXPECT_THAT(ColorAt({0, 2, 10}), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(ColorAt({0, -2, 10}), LooksLike(kWhite));
  EXPECT_THROW(upper.MaterialAt(1), std::out_of_range);
}

TEST_F(DrawingTest, TexturesStandUprightAndTileOnMeshesAndLines) {
  // The first four rows are red and lie at the top of the picture.
  auto redOverGreen = std::make_shared<Bitmap>(8, 8);
  for (int pixel = 0; pixel < 64; ++pixel)
    redOverGreen->Set(pixel % 8, pixel / 8, pixel < 32 ? kRed : kGreen);
  MeshRenderer& card = Place(Card(kWhite), {-1, 0, 10});
  LineRenderer& line = Make<LineRenderer>();
  line.points = {{1, -1, 10}, {1, 1, 10}};
  line.startWidth = line.endWidth = 1;

  for (const auto& [renderer, x] : {std::pair<Renderer*, float>{&card, -1}, {&line, 1}}) {
    renderer->material.texture = redOverGreen;
    // The card spans y from -1 to 1, so y = 0.25 is v = 1.25 / 2 = 0.625, in the red upper half.
    // Tiled twice, v becomes 1.25 and wraps to 0.25, which is green, while y = 0.75 gives 1.75 and
    // wraps to 0.75, which is red.
    EXPECT_THAT(ColorAt({x, 0.25f, 10}), LooksLike(kRed));
    renderer->material.SetTextureTiling("_Texture", {1, 2}, {0, 0});
    EXPECT_THAT(ColorAt({x, 0.25f, 10}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt({x, 0.75f, 10}), LooksLike(kRed));
  }
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBoneIntoViewInOneCall) {
  // The cost of an empty scene, against which the later counts are compared.
  const int emptyCalls = CountsOfAFrame().drawCalls;
  SceneObject& figure = CreateObject("Figure");
  figure.SetPosition({50, 0, 10});
  SceneObject& bone = figure.AddChild("Bone", {0, 1, 0});
  auto& skin = figure.Add<SkinnedRenderer>(Card(kRed));
  // Binding fixes the rest pose, with the bone 1 above the middle of the card.
  skin.Bind({bone});
  EXPECT_FALSE(skin.IsVisible());
  EXPECT_EQ(CountsOfAFrame().drawCalls, emptyCalls);

  // The bone moves by (-50, 2, 0) and takes the card's middle to (0, 2, 10), so the card spans y
  // from 1 to 3. A card centred on the bone itself would cover 3.3 too. The figure stays out of
  // view, so visibility has to follow the bone.
  bone.SetPosition({0, 3, 10});
  EXPECT_TRUE(skin.IsVisible());
  EXPECT_THAT(ColorAt({0, 1.3f, 10}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({0, 3.3f, 10}), LooksLike(kBlue));
  EXPECT_EQ(CountsOfAFrame().drawCalls, emptyCalls + 1);
}

TEST_F(DrawingTest, MergedSceneryLooksTheSameInFewerCallsAndIsStillCulled) {
  SceneObject& scenery = CreateObject("Scenery");
  // Half the cards stand in view and half behind the camera, so that merging can be seen to keep
  // the culling.
  for (int i = 0; i < 200; ++i) {
    Place(Card(kWhite), {1, 2, 10 + i * 0.01f}, &scenery).material.color = kGreen;
    Place(Card(kRed), {1, 2, -20}, &scenery);
  }
  // Child 0 is the nearest card in view. Mirrored and tinted unlike the others, it shows whether
  // merging keeps the winding and each card's own colour.
  scenery.Child(0).SetLocalScale({-1, 1, 1});
  scenery.Child(0).Get<MeshRenderer>().material.color = kRed;
  const DrawCounts apart = CountsOfAFrame();

  scenery.Add<MergedScenery>();
  const DrawCounts merged = CountsOfAFrame();
  // More triangles would mean that the cards behind the camera are now drawn along with those in
  // front.
  EXPECT_EQ(merged.triangles, apart.triangles);
  // The 200 cards in view go from 200 calls to one, although their tints differ.
  EXPECT_EQ(merged.drawCalls, apart.drawCalls - 199);
  EXPECT_THAT(ColorAt({1, 2, 10}), LooksLike(kRed));
}

TEST_F(DrawingTest, CastShadowsAndBlobShadowsTakeTurns) {
  camera->Object().SetPosition({0, 12, 0});
  camera->Object().SetEuler({90, 0, 0});
  SceneObject& ground = Place(Card(Color{0.7f, 0.7f, 0.7f}, 0), {}).Object();
  ground.SetEuler({90, 0, 0});
  ground.SetLocalScale(20);
  // The sun shines down at 45 degrees towards +Z, so from a height of 3 the shadow lands 3 further
  // on, at z = -3 + 3 = 0. Seen from straight above, the card does not cover that spot.
  Place(Card(kRed), {0, 3, -3}).Object().SetEuler({90, 0, 0});
  Make<BlobShadow>().Object().SetPosition({0, 0, 3});
  Light& sun = Make<Light>();
  sun.Object().SetEuler({45, 0, 0});

  const Vec3 inShadow{0, 0, 0}, underBlob{0, 0, 3};
  // A spot clear of both shadows, read first as the measure for the others.
  const Color lit = ColorAt({1.5f, 0, 2});
  EXPECT_THAT(ColorAt(inShadow), LooksLike(lit));
  EXPECT_LT(ColorAt(underBlob).r, lit.r - 0.15f);

  sun.shadows = Shadows::Soft;
  EXPECT_LT(ColorAt(inShadow).r, lit.r - 0.15f);
  // Once the sun casts shadows the blob has to vanish, or objects would be shaded twice.
  EXPECT_THAT(ColorAt(underBlob), LooksLike(lit));
}

// Shows a picture through the interface, in the middle of the screen. The main camera's blue is
// seen where the picture is empty.
class PictureTest : public DrawingTest {
 protected:
  void Show(std::shared_ptr<Picture> picture) {
    SceneObject& canvas = CreateObject("Canvas");
    canvas.Add<Canvas>(0);
    AddRect(canvas, "Picture", {0, 0}, {1000, 1000})
        .Object()
        .Add<UiImage>(Sprite::FromPicture(picture, {1000, 1000}));
    RunFrames();
  }

  // From the middle of the screen, in pixels.
  static Color Pixel(int x, int y) { return TakeScreenshot().At(kWidth / 2 + x, kHeight / 2 - y); }
};

TEST_F(PictureTest, AStillIsTakenOnceWhenFirstShownAndFramesItsModel) {
  int builds = 0;
  const auto build = [&](SceneObject& model) {
    ++builds;
    Place(Card(kRed), {5, 1, 0}, &model);
    Place(Card(kGreen), {5, -1, 0}, &model);
  };
  Show(StillPicture(build, {.angles{0, 0, 0}}));
  // Show has already run frames, so neither making the picture nor laying it out may build the
  // model. The first screenshot below does.
  EXPECT_EQ(builds, 0);

  EXPECT_THAT(Pixel(0, 42), LooksLike(kRed));
  EXPECT_THAT(Pixel(0, -42), LooksLike(kGreen));
  // The model is 2 wide and 4 high and stands off the origin. Framed around its own centre it
  // reaches 42 pixels up and down, but not 35 to the side.
  EXPECT_THAT(Pixel(35, 0), LooksLike(kBlue));
  EXPECT_EQ(builds, 1);
}

TEST_F(PictureTest, ALivePictureFollowsWhatItsCameraSees) {
  Camera& preview = Make<Camera>();
  preview.cullingMask = LayerMask::Of({11});
  // The main camera leaves out the gun's layer, so the gun can reach the screen only by way of the
  // picture.
  camera->cullingMask = LayerMask::AllBut({11});
  MeshRenderer& gun = Place(Card(kWhite), {0, 0, 6});
  gun.Object().layer = 11;
  Show(preview.DrawIntoPicture(500, 500));

  for (const Color color : {kRed, kGreen}) {
    gun.material.color = color;
    RunFrames();
    EXPECT_THAT(Pixel(0, 0), LooksLike(color));
    EXPECT_THAT(Pixel(35, 35), LooksLike(kBlue));
  }
}

}  // namespace
