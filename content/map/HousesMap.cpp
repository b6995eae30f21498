#include "content/map/HousesMap.h"

#include <array>

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/widgets/UILineRenderer.h"
#include "meta/map/HouseButton.h"
#include "meta/map/HouseMapsButton.h"
#include "meta/map/MapController.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/text/Translations.h"
#include "platform/ui/ScrollView.h"

namespace {

using namespace theme;

// The map is drawn in these units and shown half as large again, so that a finger can drag it about.
constexpr Vec2 kMapSize{1040, 800};
constexpr Vec2 kViewSize{1040, 780};
constexpr float kViewY = 608;
constexpr int kColumns = 4, kRows = 3;
constexpr Vec2 kRegionSize{kMapSize.x / kColumns, kMapSize.y / kRows};
constexpr int kLevelsInChapter = 24;
constexpr Vec2 kPinSize{100, 100};

constexpr Color kLand = Color::Hex(0xE3B778);
constexpr Color kDryLand = Color::Hex(0xD9A866);
constexpr Color kFog = Color::Hex(0x2E1A0F, 0.82f);

// The regions wind from the bottom left, left to right and back again.
Vec2 RegionCentre(int region) {
  const int row = region / kColumns;
  const int column = row % 2 == 0 ? region % kColumns : kColumns - 1 - region % kColumns;
  return {(column + 0.5f) * kRegionSize.x - kMapSize.x / 2, (row + 0.5f) * kRegionSize.y - kMapSize.y / 2};
}

// Within its region, a chapter's pin stands left and low, a house's right and high.
constexpr Vec2 kChapterSpot{-65, -30};
constexpr Vec2 kHouseSpot{60, 40};
// The chapters after the last are all shown at the last pin.
constexpr int kChapterPins = 9;

HouseMapsButton& AddPin(SceneObject& map, std::string name, Vec2 place, std::string_view icon,
                        std::string label) {
  SceneObject& object = kit::Group(map, std::move(name), place, kPinSize);
  auto& pin = object.Add<HouseMapsButton>();
  SceneObject& here = kit::Group(object, "Here");
  UiImage& ring = kit::Icon(here, "ring", {0, -30}, 150);
  ring.color = kGold;
  kit::Pulse(ring.Object(), 0.15f);
  here.SetActive(false);
  pin._ParticleCurrentLocation = here;
  pin._LocationIcon = kit::Icon(object, icon, {0, 8}, 92);
  pin._LockImage = kit::Group(object, "Mark", {0, 6}, {56, 56}).Add<UiImage>();
  pin._LockImage->color = kTransparent;
  SceneObject& bar = kit::Box(object, "Bar", {0, -50}, {96, 20}, kit::StyleOf(kit::Surface::Inset)).Object();
  pin.BarBackground = bar;
  pin._KeyBar = kit::Bar(bar, "Fill", {}, {92, 16}, kGold);
  pin._TextParent = kit::Group(object, "Title", {0, 62}, {220, 40});
  pin._HouseName = kit::Value(*pin._TextParent, "Name", {}, {220, 40}, kit::Light(26), std::move(label));
  pin._HouseAllButton = kit::BareButton(object, "Button", {}, kPinSize);
  return pin;
}

void AddRegion(SceneObject& land, MapController& map, int region, int opensAfter) {
  const Vec2 centre = RegionCentre(region);
  kit::Box(land, "Land" + std::to_string(region), centre, kRegionSize - 6.f,
           {region % 2 == 0 ? kLand : kDryLand, kLand.Shaded(0.9f), 18, 3, kTimber.Shaded(1.2f)});
  kit::Icon(land, region % 3 == 0 ? "cactus" : "horseshoe", centre + Vec2{90, -95}, 44).color =
      Color::Hex(0x5E8C4A, region % 3 == 0 ? 0.8f : 0);
  map.RegionLocksIndex.push_back(opensAfter);
}

void AddRegionLock(SceneObject& covers, MapController& map, int region) {
  UiImage& fog = kit::Box(covers, "Region" + std::to_string(region), RegionCentre(region), kRegionSize - 6.f,
                          {kFog, kFog, 18, 0, kFog});
  fog.touchTarget = true;  // nothing of a closed region can be reached
  kit::Icon(fog.Object(), "lock", {0, 26}, 70);
  kit::Value(fog.Object(), "Opens", {0, -40}, {200, 40}, kit::Light(28),
             Translations::Of("map.level") + " " + ToText(map.RegionLocksIndex[region] + 1));
  map.RegionLocks.push_back(fog.Object());
}

// Child 1 is its title, child 3 the portrait and child 4 the name; the rest stands above the pin.
void BuildTargetWindow(SceneObject& window) {
  window.Add<UiRect>(Vec2{10});
  kit::Panel(window, "Sheet", {0, 190}, {300, 250}, kit::Surface::Parchment);
  kit::Label(window, "map.nextTarget", {0, 280}, {260, 40}, kit::Dark(28).In(kRed));
  kit::Rays(window, {0, 180}, 200);
  kit::Image(window, "Boss", nullptr, {0, 185}, {120, 120});
  kit::Value(window, "BossName", {0, 100}, {260, 44}, kit::Dark(32));
  kit::PopIn(window);
}

struct MapTemplates {
  explicit MapTemplates(const Catalog&) {}
  Ref<ObjectTemplate> targetWindow = CreateTemplate("TargetWindow", BuildTargetWindow);
};

void Connect(const SceneFrame& frame, MapController& map) {
  map._saveLoadManager = frame.Manager<SaveLoadManager>();
  map._moneyController = frame.Manager<MoneyController>();
  map._levelProgressController = frame.Manager<LevelProgressController>();
  map._repeatLevel = kLevelsInChapter;
  map.LockSprite = Sprite::Named("lock", {52, 52});
  map._XCloseSprite = Sprite::Named("tick", {60, 60});
  map.NextTargetWindow = frame.catalog.Get<MapTemplates>().targetWindow;
  map._ButtonClickedSound = frame.catalog.Get<Sounds>().button;
  map._DeniedSound = frame.catalog.Get<Sounds>().refusal;
}

// The first region is open from the start, and each house has one of its own, which opens with it in level
// mode; the last lies beyond the last house.
std::vector<int> RegionOpenings(int houses) {
  std::vector<int> levels = Remote().meta_house_unlock_level_Converted;
  levels.resize(houses, levels.empty() ? 1 : levels.back());
  std::vector<int> openings{0};
  for (int level : levels) openings.push_back(std::max(level - 1, openings.back()));
  openings.resize(kMapRegions, openings.back() + 16);
  return openings;
}

// The last region that is open when the chapter begins.
int RegionOfChapter(const std::vector<int>& openings, int chapter) {
  int region = 0;
  while (region + 1 < CountOf(openings) && openings[region + 1] < chapter * kLevelsInChapter) ++region;
  return region;
}

}  // namespace

void AddHousesMap(const SceneFrame& frame, SceneObject& page, const std::vector<Ref<HouseButton>>& cards) {
  kit::Panel(page, "MapFrame", {0, kViewY}, kViewSize + 24.f, kit::Surface::Leather);
  SceneObject& view = kit::Group(page, "Map", {0, kViewY}, kViewSize);
  auto& scroll = view.Add<ScrollView>();
  scroll.horizontal = true;
  UiRect& content = AddRect(view, "Land", {}, kMapSize);
  scroll.content = content;

  auto& map = view.Add<MapController>();
  Connect(frame, map);
  map.mapRectTransform = content;
  SceneObject& land = content.Object();
  kit::Box(land, "Ground", {}, kMapSize, {kDryLand, kDryLand, 0, 0, kDryLand}).touchTarget = true;
  const std::vector<int> openings = RegionOpenings(std::min(CountOf(cards), kMapRegions - 2));
  for (int region = 0; region < kMapRegions; ++region) AddRegion(land, map, region, openings[region]);

  auto& path = kit::Group(land, "Path", {}, kMapSize).Add<UILineRenderer>();
  path.thickness = 10;
  map._uiLineRenderer = path;
  for (int chapter = 0; chapter < kChapterPins; ++chapter) {
    const Vec2 place = RegionCentre(RegionOfChapter(openings, chapter)) + kChapterSpot;
    HouseMapsButton& pin = AddPin(land, "Chapter" + std::to_string(chapter + 1), place, "pin",
                                  Translations::Of("map.chapter") + " " + ToText(chapter + 1));
    map.ChapterPoints.push_back(pin.Object().Get<UiRect>());
  }
  for (int house = 0; house < std::min(CountOf(cards), kMapRegions - 2); ++house) {
    HouseButton& card = *cards[house];
    HouseMapsButton& pin =
        AddPin(land, card.HouseName, RegionCentre(house + 1) + kHouseSpot, "tab-houses", card.HouseName);
    pin._HouseButton = card;
    map._houseMapsArray.push_back(pin);
    // Keys put in while the page shows move the pin's bar, and the last of them opens its link at once.
    card.KeysSettled.Wire(map, &MapController::CheckHouseStatus);
  }

  SceneObject& covers = kit::Screen(land, "Covers");
  for (int region = 0; region < kMapRegions; ++region) AddRegionLock(covers, map, region);
}
