// The interface's icons, and its elements and effects side by side.
#include <filesystem>

#include "platform/storage/AssetFiles.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"
#include "tools/gallery/Exhibit.h"

namespace {

constexpr Color kPaper = Color::Hex(0xF4E3BF);
constexpr Color kInk = Color::Hex(0x4A2C1A);
constexpr BoxStyle kRaised{Color::Hex(0xFFD75E), Color::Hex(0xF0A01E), 40, 7, kInk, 14, Color::Hex(0xB86A10)};

// The canvas carries a paper background over the whole window, and the grid places whatever cells
// are added to the sheet afterwards, in order. Callers only add children and set no positions.
SceneObject& AddSheet(SceneObject& stand, int columns, Vec2 cell) {
  SceneObject& sheet = stand.AddChild("Sheet");
  sheet.Add<Canvas>();
  sheet.Add<UiImage>(nullptr, kPaper).coversWindow = true;
  sheet.Add<GridLayout>(columns, cell, Vec2{30}).alignment = Anchor::kCenter;
  return sheet;
}

// Gives each graphic a rect of its own under the sheet and returns the graphic, so that the caller
// can go on setting it up.
template <class Graphic, class... Args>
Graphic& AddCell(SceneObject& sheet, Args&&... args) {
  return AddRect(sheet, "Cell").Object().Add<Graphic>(std::forward<Args>(args)...);
}

void BuildIcons(SceneObject& stand) {
  SceneObject& sheet = AddSheet(stand, 7, Vec2{120});
  // The folder decides what is shown: shield.svg becomes the sprite "shield", and a new icon
  // appears without a change here.
  for (const std::filesystem::path file : ListAssets("icons", ".svg")) {
    AddCell<UiImage>(sheet, Sprite::Named(file.stem().string())).keepsAspect = true;
  }
}

void AddImages(SceneObject& sheet) {
  for (const Ref<Sprite>& sprite : {Sprite::Box(kRaised, {300, 160}), Sprite::Named("shield")}) {
    // Each call makes a fresh cell with the same sprite, so every effect and fill is seen by
    // itself. That is six cells for each of the two sprites, or four rows of three.
    const auto add = [&]() -> UiImage& {
      auto& image = AddCell<UiImage>(sheet, sprite);
      image.keepsAspect = true;
      return image;
    };
    add().Object().Add<Shine>();
    add().Object().Add<SoftShadow>();
    add().Object().Add<ColorFill>().factor = 0.6f;
    // Stopping at 0.65 leaves an edge inside the picture, which shows the direction of the fill.
    for (const Fill fill : {Fill::FromLeft, Fill::FromBottom, Fill::Clockwise}) {
      UiImage& image = add();
      image.fill = fill;
      image.SetFillAmount(0.65f);
    }
  }
  // Margins of 63 on a sprite of 128 leave only 2 in the middle to stretch, so the round ends keep
  // their shape in a wide cell.
  AddCell<UiImage>(sheet, Sprite::Named("circle", {128, 128}, Margins::All(63)), kInk).sliced = true;
  // With a transparent colour only the ring of the border is left to see.
  AddCell<UiImage>(sheet, BoxStyle{.color = kTransparent, .radius = BoxStyle::kRound, .border = 10});
  AddCell<UiParticles>(sheet, UiParticleStyle{.sprite = Sprite::Named("star"), .loops = true});
}

void AddTexts(SceneObject& sheet) {
  auto& title = AddCell<UiText>(sheet, "WANTED", TextFormat{.size = 120});
  title.outline = 0.1f;
  title.drop = 0.08f;
  title.outlineColor = kInk;
  AddCell<UiText>(sheet, "↑5 ↓3 ∞", TextFormat{.size = 64}, kInk);
  AddCell<UiText>(sheet, "Small print 1,250", TextFormat{.size = 32}, kInk);
  const TextFormat body{.size = 40, .bold = false, .alignment = Anchor::kTopLeft, .wraps = true};
  const std::string story = "Shoot <color=red><b>12</b></color> outlaws before the train leaves town.";
  AddCell<UiText>(sheet, story, body, kInk);
  // The same text as the cell before, cut off at 20 characters, so the two can be compared side by
  // side.
  AddCell<UiText>(sheet, story, body, kInk).visibleCharacters = 20;
  // Twice the text in a cell of the same size shows what happens when it runs long.
  AddCell<UiText>(sheet, story + " " + story, body, kInk);
}

void BuildElements(SceneObject& stand) {
  // The images fill 15 cells and the texts 6, which makes seven full rows of three.
  SceneObject& sheet = AddSheet(stand, 3, {320, 220});
  AddImages(sheet);
  AddTexts(sheet);
}

void BuildWorldLabel(SceneObject& stand) {
  SceneObject& label = stand.AddChild("Label", {0, 1, 0});
  // The placement puts this canvas in the scene, at the label's own position 1 m up, where the
  // sheets cover the window.
  label.Add<Canvas>(WorldPlacement{.size = {160, 60}});
  label.Add<UiImage>(BoxStyle{.color = kPaper, .radius = 16, .border = 4, .borderColor = kInk});
  label.Add<UiText>("Saloon", TextFormat{.size = 36}, kInk);
}

const Exhibits kInterface{
    "interface", [](ExhibitList& list) {
      list.push_back({.name = "icons", .build = BuildIcons, .portrait = true});
      // Taken at 0.4 s and not at the default 0, so that the particles and the shine have had time
      // to get going.
      list.push_back({.name = "elements", .build = BuildElements, .moments = {0.4f}, .portrait = true});
      // The focus is given as two corners, a box 2 m wide with the label at its centre.
      list.push_back({.name = "world-label", .build = BuildWorldLabel, .focus = {{-1, 0, -1}, {1, 2, 1}}});
    }};

}  // namespace
