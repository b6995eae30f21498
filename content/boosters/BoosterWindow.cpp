/*
 * Builds the window in which boosters are chosen before a level, and hands it to the scene's
 * managers. The window and its card are templates held in a catalog section, so they are made
 * once, when AddBoosters first asks for them. The window's BoosterButtonCreater receives the
 * booster list, the card template and the row meant for the cards; the row itself is built empty.
 */
#include "content/boosters/BoosterWindow.h"

#include "battle/player/PlayerController.h"
#include "content/boosters/Boosters.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/boosters/BoosterButtonCreater.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiEffects.h"

namespace {

using namespace theme;

constexpr Vec2 kCardSize{300, 660};
constexpr float kCardGap = 18;
constexpr Vec2 kStockPlace{92, 78};

// The icon is child 3 of child 0.
void AddMedallion(SceneObject& card) {
  // The order of the calls below fixes the icon's index: rim, face and rays take 0 to 2 in the
  // medallion, itself the first child of Picture.
  SceneObject& medallion = kit::Group(kit::Group(card, "Picture", {0, 170}), "Medallion");
  kit::Box(medallion, "Rim", {}, {256, 256}, {.color = kTimber, .radius = BoxStyle::kRound});
  kit::Box(medallion, "Face", {}, {240, 240}, {kGold, Color::Hex(0xD9822B), BoxStyle::kRound});
  kit::Rays(medallion, {}, 250).color = kCream;
  kit::Image(medallion, "Icon", nullptr, {}, {200, 200});
  // The plate hangs from Picture, which sits 170 above the card's centre, so that much is taken
  // off: 78 - 170 = -92. The number in BuildCard is placed from the card itself and needs no such
  // shift.
  kit::Box(*medallion.Parent(), "StockPlate", kStockPlace - Vec2{0, 170}, {96, 96},
           {.color = kRed, .radius = BoxStyle::kRound, .border = 6, .borderColor = kDarkLeather});
}

void BuildCard(SceneObject& card) {
  card.Add<UiRect>(kCardSize);
  card.Add<UiImage>(kit::StyleOf(kit::Surface::Card));
  card.Add<Shine>().SetEnabled(false);
  kit::PopIn(card);
  kit::VideoButton(card, "OneMore", "boosters.oneMore", {0, -222}, {256, 150});
  kit::Panel(card, "NamePlate", {0, -56}, {264, 132}, kit::Surface::Inset);
  AddMedallion(card);
  kit::Value(card, "Name", {0, -54}, {244, 120}, kit::Dark(46).Wrapped()).Object().SetActive(false);
  kit::Value(card, "Stock", kStockPlace + Vec2{0, 3}, {76, 70}, kit::Light(56));
}

void BuildWindow(SceneObject& window, Ref<BoosterDataList> boosters, Ref<ObjectTemplate> card) {
  SceneObject& sheet = kit::Window(window, "boosters.title", {1020, 1000}).sheet;
  kit::Label(sheet, "boosters.hint", {0, 340}, {900, 110}, kit::Dark(44).Wrapped());
  // Room for three cards and two gaps: 3 * 300 + 2 * 18 = 936, within the sheet's 1020.
  SceneObject& row =
      kit::Row(sheet, "Cards", {0, -90}, {3 * kCardSize.x + 2 * kCardGap, kCardSize.y}, kCardGap);
  row.Get<StackLayout>().alignment = Anchor::kLeft;
  kit::Button(window, "Go", "boosters.start", {0, -660}, kit::Tone::Green, {600, 200});

  auto& creater = window.Add<BoosterButtonCreater>();
  creater._BoosterDataList = boosters;
  creater.BoosterButton = card;
  creater.BoosterButtonParent = row;
}

struct BoosterWindowTemplates {
  explicit BoosterWindowTemplates(const Catalog& catalog)
      : window(CreateTemplate("BoosterWindow", [list = catalog.Get<Boosters>().list, card = card](
                                                   SceneObject& root) { BuildWindow(root, list, card); })) {}

  // Must stay declared before the window, whose initialiser copies this reference into its
  // builder; members are initialised in the order of declaration.
  Ref<ObjectTemplate> card = CreateTemplate("BoosterCard", BuildCard);
  Ref<ObjectTemplate> window;
};

}  // namespace

void AddBoosters(const SceneFrame& frame) {
  // The player gets the same list as the window's cards, since the catalog builds that section
  // once.
  frame.Manager<PlayerController>()._BoosterDataList = frame.catalog.Get<Boosters>().list;
  frame.Manager<UiWindowManager>().BoosterWindow = frame.catalog.Get<BoosterWindowTemplates>().window;
}
