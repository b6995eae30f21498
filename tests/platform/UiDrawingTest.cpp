/*
 * Checks the path from marked-up text, images and masks to the batches of triangles that would be
 * drawn. The fixture draws its one canvas into one DrawList and measures the result by covered
 * area, centre of mass and the order of paint kinds, so no picture has to be compared. Each
 * measurement draws the canvas afresh, which lets a test change an element and measure again. Two
 * tests stand apart: one reads the marks an indicator display holds, the other rasterizes the icon
 * files.
 */
#include "platform/render/Camera.h"
#include "platform/storage/AssetFiles.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementTree.h"
#include "platform/ui/TargetIndicator.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/draw/IconRaster.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "tests/support/RuntimeTest.h"

namespace {

using testing::ElementsAre;

// Gives the letters as plain text for comparison, with one '?' for each character outside ASCII.
std::string Spelled(const std::vector<Letter>& letters) {
  std::string text;
  for (const Letter& letter : letters)
    text += letter.character < 128 ? static_cast<char>(letter.character) : '?';
  return text;
}

TEST(MarkupTest, StylesWhatItKnowsAndShowsTheRest) {
  const std::vector<Letter> letters = ReadMarkup("a<color=red><b>7</b></color>z");
  ASSERT_EQ(Spelled(letters), "a7z");
  EXPECT_TRUE(letters[1].bold && letters[1].color == Color::Hex(0xFF0000));
  EXPECT_FALSE(letters[2].bold || letters[2].color);

  // Unknown tags and malformed colours stay visible as typed, closing tags without an opening one
  // vanish, and an unfinished tag at the end is shown. In the last case the arrow is one
  // character, and the two bytes of a sequence cut short become a single '?'.
  const std::pair<const char*, const char*> cases[] = {{"1 < 2 <i>", "1 < 2 <i>"},
                                                       {"<color=#12>x", "<color=#12>x"},
                                                       {"</b></color>x<b", "x<b"},
                                                       {"↑5\xE2\x86", "?5?"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Spelled(ReadMarkup(text)), shown);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndShrinksRatherThanSpillOrSplit) {
  const auto layOut = [](const char* text, bool wraps, Vec2 room) {
    return LayOutText(ReadMarkup(text), {.size = 50, .wraps = wraps}, room);
  };
  // The first paragraph needs two lines, the empty one counts as a line, and "Reward" makes the
  // fourth. There is room enough, so the size stays 50.
  const TextLayout wrapped = layOut("Wanted dead or alive\n\nReward", true, {330, 1000});
  EXPECT_EQ(wrapped.lineCount, 4);
  EXPECT_EQ(wrapped.size, 50);

  // A single word has no place to wrap, so with or without wrapping it must shrink to fit 200. The
  // lower bound of 180 catches a layout that shrinks it much further than needed.
  for (const bool wraps : {false, true}) {
    const TextLayout shrunk = layOut("Gunslinger", wraps, {200, 1000});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(180), testing::Le(200)));
  }
  // With no width at all the word is split after all, one of its ten letters to a line.
  EXPECT_EQ(layOut("Gunslinger", true, {0, 0}).lineCount, 10) << "no room must not hang";
}

class UiDrawingTest : public RuntimeTest {
 protected:
  // Clears and refills the one list, so a reference into an earlier result does not outlast the
  // next call. Coverage and Paints both call this, too.
  const DrawList& Draw() {
    _list.Clear();
    DrawElements(canvas, Brush(_list, _glyphs, 0.4f), canvas.LocalArea());
    return _list;
  }

  // The area of all triangles, and their centre of mass.
  std::pair<float, Vec2> Coverage() {
    float total = 0;
    Vec2 moment{0};
    for (const DrawList::Batch& batch : Draw().Batches()) {
      for (std::size_t at = 0; at < batch.triangles.size(); at += 3) {
        const auto corner = [&](int index) { return batch.triangles[at + index].position; };
        // Half the determinant of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        const float area =
            std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        total += area;
        // Each triangle's centre, the mean of its corners, counts by its area. Something must have
        // been drawn, as the sum is divided by the total area at the end.
        moment += area * (corner(0) + corner(1) + corner(2)) / 3.f;
      }
    }
    return {total, moment / total};
  }

  std::vector<PaintKind> Paints() {
    std::vector<PaintKind> paints;
    for (const DrawList::Batch& batch : Draw().Batches()) paints.push_back(batch.paint.kind);
    return paints;
  }

  Canvas& canvas = Make<Canvas>();

 private:
  DrawList _list;
  GlyphAtlas _glyphs;
};

TEST_F(UiDrawingTest, AFilledImageCoversItsShareFromItsSide) {
  // The image is 100 by 100 around the origin. FromLeft at 0.4 covers x from -50 to -10, whose
  // centre is -30. The round fills start at the top, so a clockwise quarter is the upper right
  // one, centred on (25, 25). Three quarters average (25, 25), (25, -25) and (-25, -25), which
  // gives (8.33, -8.33).
  const struct {
    Fill fill;
    float amount;
    Vec2 center;
  } cases[] = {{Fill::FromLeft, 0.4f, {-30, 0}},         {Fill::FromRight, 0.4f, {30, 0}},
               {Fill::FromBottom, 0.4f, {0, -30}},       {Fill::FromTop, 0.4f, {0, 30}},
               {Fill::Clockwise, 0.25f, {25, 25}},       {Fill::Anticlockwise, 0.25f, {-25, 25}},
               {Fill::Clockwise, 0.75f, {8.33f, -8.33f}}};
  auto& image = AddRect(canvas.Object(), "Bar").Object().Add<UiImage>();
  for (const auto& [fill, amount, center] : cases) {
    image.fill = fill;
    image.SetFillAmount(amount);
    EXPECT_NEAR(Coverage().first, 10000 * amount, 1);
    EXPECT_LT(glm::distance(Coverage().second, center), 0.1) << static_cast<int>(fill);
  }
}

TEST_F(UiDrawingTest, AMaskCutsWhatCrossesItAndDropsWhatLiesOutside) {
  SceneObject& mask = AddRect(canvas.Object(), "Mask").Object();
  mask.Add<UiMask>();
  // This image spans 0 to 100 on both axes and the mask ends at 50, which leaves 50 by 50, or
  // 2500. The text below lies wholly outside and must not even leave an empty glyph batch.
  AddRect(mask, "Crossing", {50, 50}).Object().Add<UiImage>();
  AddRect(mask, "Outside", {0, -500}).Object().Add<UiText>("Hidden");
  EXPECT_THAT(Paints(), ElementsAre(PaintKind::Flat));
  EXPECT_NEAR(Coverage().first, 2500, 1);
}

TEST_F(UiDrawingTest, LikeRowsShareBatchesButWhatOverlapsKeepsItsOrder) {
  for (int index = 0; index < 10; ++index) {
    SceneObject& row = AddRect(canvas.Object(), "Row", {0, index * 110}, {600, 100}).Object();
    row.Add<UiImage>(BoxStyle{.radius = 20});
    AddRect(row, "Icon", {-200, 0}, {80, 80}).Object().Add<UiImage>(Sprite::Named("star"));
    AddRect(row, "Label", {}, {200, 80}).Object().Add<UiText>("Score");
  }
  // Rows 110 apart and 100 high do not overlap, so drawing all boxes, then all icons, then all
  // labels looks the same as row by row, and thirty elements fit in three batches.
  EXPECT_THAT(Paints(), ElementsAre(PaintKind::Box, PaintKind::Sprite, PaintKind::Glyph));

  // The toast lies over the label of the first row. Joining the earlier box batch would put it
  // beneath that text, so it needs a batch of its own.
  AddRect(canvas.Object(), "Toast").Object().Add<UiImage>(BoxStyle{.radius = 20});
  EXPECT_THAT(Paints(), ElementsAre(PaintKind::Box, PaintKind::Sprite, PaintKind::Glyph, PaintKind::Box));
}

// Its raster can then be made before the frame that first shows it.
TEST_F(UiDrawingTest, AFadedOutIconDrawsNothingButIsForeseenAtTheSizeItWillBeDrawn) {
  auto& sight =
      AddRect(canvas.Object(), "Sight", {}, {300, 300}).Object().Add<UiImage>(Sprite::Named("star"));
  sight.color.a = 0;
  AddRect(canvas.Object(), "Box").Object().Add<UiImage>(BoxStyle{.radius = 20}).color.a = 0;
  EXPECT_TRUE(Draw().Batches().empty());
  ASSERT_EQ(Draw().Foreseen().size(), 1U);
  // Copied, because the next Draw clears the list that holds it.
  const Paint foreseen = Draw().Foreseen().front();

  sight.color.a = 1;
  ASSERT_THAT(Paints(), ElementsAre(PaintKind::Sprite));
  EXPECT_EQ(Draw().Batches().front().paint, foreseen);
  EXPECT_TRUE(Draw().Foreseen().empty());
}

TEST_F(UiDrawingTest, ATargetHasOneMarkInViewAndOneArrowOutOfIt) {
  Make<Camera>().Object().tag = "MainCamera";
  auto& display = AddRect(canvas.Object(), "Indicators", {}, {1000, 2000}).Object().Add<IndicatorDisplay>();
  SceneObject& enemy = CreateObject("Enemy");
  auto& mark = enemy.Add<TargetIndicator>(TargetIndicator::Kind::OnScreen);
  auto& arrow = enemy.Add<TargetIndicator>(TargetIndicator::Kind::OffScreen);
  // Adding each indicator twice must not give it two marks.
  for (TargetIndicator* indicator : {&mark, &arrow, &mark, &arrow}) indicator->AddDisplay(display);

  enemy.SetPosition({0, 0, 10});
  ASSERT_EQ(display.Marks().size(), 1);
  EXPECT_EQ(display.Marks()[0].indicator, &mark);

  // Now the enemy is behind the camera and to its right. Plain projection would mirror such a
  // point to the left, but the arrow must sit at the right edge, 500 from the centre, moved in by
  // half its size.
  enemy.SetPosition({1, 0, -10});
  ASSERT_EQ(display.Marks().size(), 1);
  EXPECT_EQ(display.Marks()[0].position, Vec2(500 - arrow.size / 2, 0));
  EXPECT_NEAR(display.Marks()[0].degrees, -90, 0.01);

  Destroy(enemy);
  RunFrames();
  EXPECT_TRUE(display.Marks().empty());
}

TEST_F(UiDrawingTest, EveryIconHasInkAndAMissingOneIsRefused) {
  const std::vector<std::string> files = ListAssets("icons", ".svg");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    // An icon that is read without error but comes out blank or faint fails here.
    EXPECT_GT(std::ranges::max(RasterizeIcon(ReadAsset(file), 32).pixels), 128) << file;
  }
  EXPECT_THROW(Sprite::Named("no-such-icon"), DataError);
}

}  // namespace
