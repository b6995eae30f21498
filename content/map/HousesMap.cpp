#include "content/map/HousesMap.h"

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

// The controller shows the map half as large again and moves it by the current chapter's place on it. The
// sheet that holds everything is drawn at two thirds of that, so that the pins keep the size they are drawn
// at here and the current one comes to the middle of the view.
constexpr float kMapZoom = 1.5f;
constexpr Vec2 kViewSize{1040, 780};
constexpr float kViewY = 608;
// The regions stand side by side from west to east, three to a view. A view that rests on a chapter's pin, or
// against an end of the map, thus shows whole regions and no name cut at its edge.
constexpr int kRegionsInView = 3;
constexpr Vec2 kRegionSize{kViewSize.x / kRegionsInView, kViewSize.y};
constexpr Vec2 kSheetSize{kRegionSize.x * kMapRegions, kRegionSize.y};
constexpr int kLevelsInChapter = 24;
// The chapters after the last are all shown at the last pin.
constexpr int kChapterPins = 9;

// Within a region, from its middle, downwards: the road, which runs straight through the chapters' pins;
// a chapter's progress and name; the house, its keys and its name. Above the road lie hills, and the window
// with the next boss. So the road crosses no text, and no text covers another.
constexpr Vec2 kPinSize{150, 150};
constexpr float kIconSize = 110;
constexpr float kChapterBarY = -62;
constexpr float kChapterNameY = -104;
constexpr float kHouseY = -218;
constexpr float kHouseBarY = 68;  // from the house, towards the road
constexpr float kHouseNameY = -325;
constexpr float kNameWidth = 300;
constexpr float kNameText = 40;
constexpr Vec2 kNamePadding{28, 12};
constexpr float kRoadWidth = 14;
constexpr float kTrailWidth = 44;

constexpr Color kLand = Color::Hex(0xE3B778);
constexpr Color kDryLand = Color::Hex(0xD9A866);
constexpr Color kCactus = Color::Hex(0x5E8C4A);
constexpr Color kRock = Color::Hex(0xB5593A);
constexpr Color kTrail = Color::Hex(0xC99A5B);
constexpr Color kFog = Color::Hex(0x2E1A0F, 0.86f);

Vec2 RegionCentre(int region) { return {(region + 0.5f) * kRegionSize.x - kSheetSize.x / 2, 0}; }

// A plate as large as the name wants, two lines at most.
SceneObject& AddName(SceneObject& parent, std::string name, Vec2 place, const std::string& text,
                     kit::Surface surface, kit::Lettering lettering) {
  UiImage& plate = kit::Panel(parent, std::move(name), place, {kNameWidth, 2 * kNameText}, surface);
  UiText& label = kit::Value(plate.Object(), "Name", {}, {kNameWidth, 3 * kNameText}, lettering, text);
  label.format.smallestScale = 1;
  const Vec2 room = label.PreferredSize();
  label.Rect().SetSize(room + 2.f);
  plate.Rect().SetSize(room + kNamePadding);
  return plate.Object();
}

HouseMapsButton& AddPin(SceneObject& sheet, std::string name, Vec2 place, std::string_view icon) {
  SceneObject& object = kit::Group(sheet, std::move(name), place, kPinSize);
  auto& pin = object.Add<HouseMapsButton>();
  SceneObject& here = kit::Group(object, "Here");
  UiImage& ring = kit::Icon(here, "ring", {0, -8}, 180);
  ring.color = kGold;
  kit::Pulse(ring.Object(), 0.15f);
  here.SetActive(false);
  pin._ParticleCurrentLocation = here;
  pin._LocationIcon = kit::Icon(object, icon, {0, 10}, kIconSize);
  pin._LockImage = kit::Group(object, "Mark", {0, 10}, {56, 56}).Add<UiImage>();
  pin._LockImage->color = kTransparent;
  pin._HouseAllButton = kit::BareButton(object, "Button", {}, kPinSize);
  return pin;
}

void AddBar(HouseMapsButton& pin, float y) {
  SceneObject& bar =
      kit::Box(pin.Object(), "Bar", {0, y}, {124, 24}, kit::StyleOf(kit::Surface::Inset)).Object();
  pin.BarBackground = bar;
  pin._KeyBar = kit::Bar(bar, "Fill", {}, {118, 18}, kGold);
}

// Only the current chapter shows its name.
HouseMapsButton& AddChapterPin(SceneObject& sheet, int chapter, Vec2 place) {
  HouseMapsButton& pin = AddPin(sheet, "Chapter" + std::to_string(chapter + 1), place, "pin");
  AddBar(pin, kChapterBarY);
  const std::string title = Translations::Of("map.chapter") + " " + ToText(chapter + 1);
  pin._TextParent =
      AddName(pin.Object(), "Title", {0, kChapterNameY}, title, kit::Surface::Leather, kit::Light(kNameText));
  pin._HouseName = pin._TextParent->Child(0).Get<UiText>();
  return pin;
}

HouseMapsButton& AddHousePin(SceneObject& sheet, HouseButton& card, int region) {
  HouseMapsButton& pin = AddPin(sheet, card.HouseName, RegionCentre(region) + Vec2{0, kHouseY}, "tab-houses");
  AddBar(pin, kHouseBarY);
  pin._HouseButton = card;
  return pin;
}

// Over the covers of the regions still closed, so that the player sees what lies ahead.
void AddHouseName(SceneObject& names, HouseMapsButton& pin, int region) {
  const std::string& name = pin._HouseButton->HouseName;
  const Vec2 place = RegionCentre(region) + Vec2{0, kHouseNameY};
  pin._TextParent = AddName(names, name, place, name, kit::Surface::Card, kit::Dark(kNameText).Wrapped());
  pin._HouseName = pin._TextParent->Child(0).Get<UiText>();
}

// Flat-topped hills, the farther paler, each a body with a sunlit top; three ranges, which neighbours also
// show mirrored.
void AddHills(SceneObject& land, Vec2 centre, int region) {
  struct Hill {
    Vec2 place, size;
    float haze;
  };
  static constexpr Hill kRanges[3][3] = {
      {{{-60, 250}, {200, 150}, 0.35f}, {{85, 205}, {150, 100}, 0}, {{-120, 175}, {90, 60}, 0}},
      {{{40, 270}, {240, 110}, 0.4f}, {{-95, 215}, {120, 120}, 0}, {{110, 170}, {80, 50}, 0}},
      {{{-20, 235}, {150, 180}, 0.3f}, {{-120, 185}, {80, 70}, 0.15f}, {{100, 190}, {130, 80}, 0}},
  };
  const float mirror = region % 2 == 0 ? 1.f : -1.f;
  for (const auto& [place, size, haze] : kRanges[region % 3]) {
    const Color rock{kRock.r + (kLand.r - kRock.r) * haze, kRock.g + (kLand.g - kRock.g) * haze,
                     kRock.b + (kLand.b - kRock.b) * haze, 1};
    const Vec2 at = centre + Vec2{place.x * mirror, place.y};
    kit::Box(land, "Hill", at, size, {rock, rock.Shaded(0.85f), 14, 0, rock});
    kit::Box(land, "HillTop", at + Vec2{0, size.y / 2 - 12}, {size.x, 24},
             {rock.Shaded(1.15f), rock, 12, 0, rock});
  }
}

void AddRegion(SceneObject& land, MapController& map, int region, int opensAfter) {
  const Vec2 centre = RegionCentre(region);
  kit::Box(land, "Land" + std::to_string(region), centre, kRegionSize - 8.f,
           {region % 2 == 0 ? kLand : kDryLand, kLand.Shaded(0.9f), 24, 3, kTimber.Shaded(1.2f)});
  AddHills(land, centre, region);
  // Beside the pins, clear of every name.
  kit::Icon(land, "cactus", centre + Vec2{-120, 80}, 64).color = kCactus;
  kit::Icon(land, "cactus", centre + Vec2{125, -200}, 56).color = kCactus.WithAlpha(0.85f);
  if (region % 3 == 0)
    kit::Icon(land, "horseshoe", centre + Vec2{-125, -170}, 44).color = kTimber.WithAlpha(0.6f);
  map.RegionLocksIndex.push_back(opensAfter);
}

// In the hills; the house's name lies over the cover, down below.
void AddRegionLock(SceneObject& covers, MapController& map, int region) {
  UiImage& fog = kit::Box(covers, "Region" + std::to_string(region), RegionCentre(region), kRegionSize - 8.f,
                          {kFog, kFog, 24, 0, kFog});
  fog.touchTarget = true;  // nothing of a closed region can be reached
  kit::Icon(fog.Object(), "lock", {0, 190}, 96);
  kit::Value(fog.Object(), "Opens", {0, 100}, {240, 60}, kit::Light(kNameText + 4),
             Translations::Of("map.level") + " " + ToText(map.RegionLocksIndex[region] + 1));
  map.RegionLocks.push_back(fog.Object());
}

// Child 1 is its title, child 3 the portrait and child 4 the name. It stands above the pin, over the hills
// and clear of the houses and of the chapter's own name; the controller lays it on the map itself, whose zoom
// it undoes.
void BuildTargetWindow(SceneObject& window) {
  const auto at = [](float x, float y) { return Vec2{x, y} / kMapZoom; };
  window.Add<UiRect>(Vec2{10});
  kit::Panel(window, "Sheet", at(0, 225), at(440, 300), kit::Surface::Parchment);
  kit::Label(window, "map.nextTarget", at(0, 330), at(390, 52), kit::Dark(kSmallText / kMapZoom).In(kRed));
  kit::Rays(window, at(0, 225), 200 / kMapZoom);
  kit::Image(window, "Boss", nullptr, at(0, 225), at(120, 120));
  kit::Value(window, "BossName", at(0, 128), at(390, 52), kit::Dark(40 / kMapZoom));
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

void AddChapters(SceneObject& sheet, MapController& map, const std::vector<int>& openings) {
  // The worn trail, which runs on beyond the map's ends; the controller draws the way travelled along it.
  kit::Box(sheet, "Trail", {}, {kSheetSize.x, kTrailWidth}, {kTrail, kTrail, 0, 3, kTrail.Shaded(0.85f)});
  auto& road = kit::Group(sheet, "Path", {}, kSheetSize).Add<UILineRenderer>();
  road.thickness = kRoadWidth;
  map._uiLineRenderer = road;
  int lastRegion = -1, sharing = 0;
  for (int chapter = 0; chapter < kChapterPins; ++chapter) {
    const int region = RegionOfChapter(openings, chapter);
    // Settings that open the regions slowly put more than one chapter in a region: side by side on the road.
    sharing = region == lastRegion ? sharing + 1 : 0;
    lastRegion = region;
    const Vec2 place = RegionCentre(region) + Vec2{sharing * kPinSize.x * 0.75f, 0};
    map.ChapterPoints.push_back(AddChapterPin(sheet, chapter, place).Object().Get<UiRect>());
  }
}

}  // namespace

void AddHousesMap(const SceneFrame& frame, SceneObject& page, const std::vector<Ref<HouseButton>>& cards) {
  kit::Panel(page, "MapFrame", {0, kViewY}, kViewSize + 24.f, kit::Surface::Leather);
  SceneObject& view = kit::Group(page, "Map", {0, kViewY}, kViewSize);
  auto& scroll = view.Add<ScrollView>();
  scroll.horizontal = true;
  UiRect& content = AddRect(view, "Land", {}, kSheetSize / kMapZoom);
  scroll.content = content;
  UiRect& sheetRect = AddRect(content.Object(), "Sheet", {}, kSheetSize);
  SceneObject& sheet = sheetRect.Object();
  sheet.SetLocalScale(1 / kMapZoom);

  auto& map = view.Add<MapController>();
  Connect(frame, map);
  map.mapRectTransform = content;
  kit::Box(sheet, "Ground", {}, kSheetSize, {kDryLand, kDryLand, 0, 0, kDryLand}).touchTarget = true;
  const int houses = std::min(CountOf(cards), kMapRegions - 2);
  const std::vector<int> openings = RegionOpenings(houses);
  for (int region = 0; region < kMapRegions; ++region) AddRegion(sheet, map, region, openings[region]);

  AddChapters(sheet, map, openings);
  for (int house = 0; house < houses; ++house) {
    HouseButton& card = *cards[house];
    map._houseMapsArray.push_back(AddHousePin(sheet, card, house + 1));
    // Keys put in while the page shows move the pin's bar, and the last of them opens its link at once.
    card.KeysSettled.Wire(map, &MapController::CheckHouseStatus);
  }

  SceneObject& covers = kit::Screen(sheet, "Covers");
  for (int region = 0; region < kMapRegions; ++region) AddRegionLock(covers, map, region);
  SceneObject& names = kit::Screen(sheet, "Names");
  for (int house = 0; house < houses; ++house) AddHouseName(names, *map._houseMapsArray[house], house + 1);
}
