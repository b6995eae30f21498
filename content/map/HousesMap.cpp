#include "content/map/HousesMap.h"

#include "battle/roster/EnemyLevelManager.h"
#include "content/houses/HouseFile.h"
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
// The regions stand side by side from west to east, three to a view. A view that rests on a chapter's pin, on
// whole regions after a fling, or against an end of the map, thus shows no name cut at its edge.
constexpr int kRegionsInView = 3;
constexpr Vec2 kRegionSize{kViewSize.x / kRegionsInView, kViewSize.y};
constexpr Vec2 kSheetSize{kRegionSize.x * kMapRegions, kRegionSize.y};
// Each pin on the road stands for this many levels, two chapters of the story; the levels after the last
// pin's are all shown at it.
constexpr int kLevelsAlongAPin = 24;
constexpr int kChapterPins = 9;

// Within a region, from the top: the sky and the mesas, down to the horizon; the road, which runs straight
// through the chapters' pins, whose heads stand up into the land beyond it and leave room above them for the
// window with the next boss; then, below the road, the current chapter's plaque with its name and progress,
// the house with its keys, and the house's name. So the road crosses no text, and no text covers another.
constexpr float kInset = 4;  // between neighbouring regions
constexpr float kHorizonY = 70;
constexpr float kRoadY = 36;
constexpr float kRoadWidth = 72;
constexpr float kRutsWidth = 30;  // the controller's line, which marks the way travelled
constexpr Vec2 kPinSize{150, 150};
constexpr float kPinIcon = 116;
constexpr float kPinIconY = 26;  // its point on the road, its head clear of the window above
constexpr float kPlaqueY = -92;  // from the chapter's pin
constexpr float kPlaqueHeight = 100;
constexpr float kPlaqueLeastWidth = 240;
constexpr float kHouseY = -172;
constexpr float kHouseIcon = 130;
constexpr float kHouseBarY = -56;  // from the house, across its foot
constexpr float kHouseNameY = -305;
constexpr float kNameWidth = 260;
constexpr float kNameText = 40;
// Around a name, inside its plate's border; a card's plate also has a lip along its bottom.
constexpr Vec2 kNamePadding{16, 10};
constexpr float kCardLip = 8;
constexpr float kNameLines = 1.1f;  // ems from line to line, which keeps two lines together

constexpr Color kSky = Color::Hex(0x7FC1DD);
constexpr Color kHorizon = Color::Hex(0xF6D9A8);
constexpr Color kLand = Color::Hex(0xE3B778);
constexpr Color kDryLand = Color::Hex(0xD9A866);
constexpr Color kCactus = Color::Hex(0x5E8C4A);
constexpr Color kShadow = Color::Hex(0x5A3A20, 0.28f);
// A closed region lies under a veil of dust, through which the player makes out what lies ahead.
constexpr Color kDust = Color::Hex(0xEBD7AF, 0.8f);
constexpr Color kDeepDust = Color::Hex(0xD8BE8E, 0.9f);

Vec2 RegionCentre(int region) { return {(region + 0.5f) * kRegionSize.x - kSheetSize.x / 2, 0}; }

// A name that sets its plate's size: as wide as it wants, two lines at most, with room all round.
UiText& AddPlateText(UiImage& plate, const std::string& text, kit::Lettering lettering, float lip) {
  UiText& label =
      kit::Value(plate.Object(), "Name", {0, lip / 2}, {kNameWidth, 3 * kNameText}, lettering.Name(), text);
  label.format.smallestScale = 1;
  label.format.lineSpacing = kNameLines;
  const Vec2 room = label.PreferredSize() + 2.f;
  label.Rect().SetSize(room);
  const float border = plate.sprite->Style()->border;
  plate.Rect().SetSize(room + 2.f * (kNamePadding + border) + Vec2{0, lip});
  return label;
}

// A bare picture that fills the size given, for scenery made to measure.
UiImage& AddScenery(SceneObject& parent, std::string_view icon, Vec2 place, Vec2 size) {
  UiImage& image = kit::Image(parent, std::string{icon}, Sprite::Named(icon), place, size);
  image.keepsAspect = false;
  return image;
}

HouseMapsButton& AddPin(SceneObject& sheet, std::string name, Vec2 place) {
  SceneObject& object = kit::Group(sheet, std::move(name), place, kPinSize);
  return object.Add<HouseMapsButton>();
}

void AddPinButton(HouseMapsButton& pin) {
  pin._LockImage = kit::Group(pin.Object(), "Mark", {0, kPinIconY + 8}, {56, 56}).Add<UiImage>();
  pin._LockImage->color = kTransparent;
  pin._HouseAllButton = kit::BareButton(pin.Object(), "Button", {}, kPinSize);
}

// The current chapter: light behind the pin's head, and a ring on the road that pulses round its point.
void AddHere(HouseMapsButton& pin) {
  SceneObject& here = kit::Group(pin.Object(), "Here");
  kit::Icon(here, "glow", {0, kPinIconY + 20}, 230).color = kGold.WithAlpha(0.85f);
  UiImage& ring = AddScenery(here, "ring", {0, kPinIconY - 0.44f * kPinIcon}, {150, 42});
  ring.color = kGold;
  kit::Pulse(ring.Object(), 0.15f);
  here.SetActive(false);
  pin._ParticleCurrentLocation = here;
}

// A leather plaque over the bar of the pin's levels; only the current pin shows it, and the controller names
// on it the chapter being played. It is made wide enough for any chapter's name.
void AddPlaque(HouseMapsButton& pin) {
  UiImage& plaque = kit::Panel(pin.Object(), "Title", {0, kPlaqueY}, {kPlaqueLeastWidth, kPlaqueHeight},
                               kit::Surface::Leather);
  plaque.touchTarget = false;
  UiText& name = kit::Value(plaque.Object(), "Name", {0, 14}, {kNameWidth, 50}, kit::Light(kNameText).Name(),
                            Translations::Of("map.chapter") + " 888");
  name.format.smallestScale = 1;
  name.Rect().SetSize(name.PreferredSize() + 2.f);
  name.SetText("");
  plaque.Rect().SetSize({std::max(kPlaqueLeastWidth, name.Rect().Size().x + 64), kPlaqueHeight});
  SceneObject& bar = kit::Group(plaque.Object(), "Bar", {0, -28}, {190, 20});
  pin.BarBackground = bar;
  pin._KeyBar = kit::Bar(bar, "Track", {}, {190, 20}, kGold);
  pin._TextParent = plaque.Object();
  pin._HouseName = name;
}

HouseMapsButton& AddChapterPin(SceneObject& sheet, int chapter, Vec2 place) {
  HouseMapsButton& pin = AddPin(sheet, "Chapter" + std::to_string(chapter + 1), place);
  AddHere(pin);
  pin._LocationIcon = kit::Icon(pin.Object(), "pin", {0, kPinIconY}, kPinIcon);
  AddPinButton(pin);
  AddPlaque(pin);
  return pin;
}

// Standing on its own patch of ground; its bar counts the keys put in.
HouseMapsButton& AddHousePin(SceneObject& sheet, HouseButton& card, int region) {
  HouseMapsButton& pin = AddPin(sheet, card.HouseName, RegionCentre(region) + Vec2{0, kHouseY});
  kit::Box(pin.Object(), "Ground", {0, -kHouseIcon / 2 + 6}, {160, 30},
           {.color = kShadow, .radius = BoxStyle::kRound});
  SceneObject& here = kit::Group(pin.Object(), "Here");
  here.SetActive(false);
  pin._ParticleCurrentLocation = here;
  pin._LocationIcon = kit::Icon(pin.Object(), "tab-houses", {}, kHouseIcon);
  pin._LockImage = kit::Group(pin.Object(), "Mark", {0, 8}, {56, 56}).Add<UiImage>();
  pin._LockImage->color = kTransparent;
  pin._HouseAllButton = kit::BareButton(pin.Object(), "Button", {}, Vec2{kHouseIcon + 16});
  SceneObject& bar = kit::Box(pin.Object(), "Bar", {0, kHouseBarY}, {132, 28},
                              {.color = kLeather, .radius = BoxStyle::kRound})
                         .Object();
  pin.BarBackground = bar;
  pin._KeyBar = kit::Bar(bar, "Fill", {}, {124, 20}, kGold);
  pin._HouseButton = card;
  return pin;
}

// Over the covers of the regions still closed, so that the player sees what lies ahead.
void AddHouseName(SceneObject& names, HouseMapsButton& pin, int region) {
  const std::string& name = pin._HouseButton->HouseName;
  const Vec2 place = RegionCentre(region) + Vec2{0, kHouseNameY};
  UiImage& plate = kit::Panel(names, name, place, {kNameWidth, 2 * kNameText}, kit::Surface::Card);
  pin._HouseName = AddPlateText(plate, name, kit::Dark(kNameText).Wrapped(), kCardLip);
  pin._TextParent = plate.Object();
}

// What stands about in a region, by the land its house is defended in: a few props beside the road and the
// house, clear of the names.
struct Prop {
  std::string_view icon;
  Vec2 place;
  float size;
  Color tint = kWhite;
};

struct Land {
  std::string_view mesas;
  std::vector<Prop> props;
};

Land LandOf(std::string_view setting) {
  const Prop tuft{"map-tuft", {130, -48}, 80};
  const Prop fence{"map-fence", {-122, -40}, 110};
  const Prop rocks{"map-rocks", {128, -190}, 90};
  const Prop cactus{"cactus", {-128, -178}, 76, kCactus};
  const Prop farCactus{"cactus", {150, -352}, 54, kCactus.WithAlpha(0.9f)};
  const Prop barrel{"barrel", {-130, -196}, 58};
  const Prop skull{"skull", {-148, -352}, 44, Color::Hex(0xF4E3BF)};
  const Prop horseshoe{"horseshoe", {-148, -352}, 44, kTimber.WithAlpha(0.75f)};
  if (setting == "railway")
    return {"map-mesas-c", {tuft, {"train", {-95, kHorizonY + 36}, 96}, barrel, farCactus}};
  if (setting == "town") return {"map-mesas-a", {fence, tuft, barrel, {"barrel", {150, -350}, 48}}};
  if (setting == "highlands")
    return {"map-mesas-c", {{"map-tuft", {-128, -44}, 80}, tuft, rocks, {"map-tuft", {-140, -196}, 70}}};
  if (setting == "desert")
    return {"map-mesas-b", {{"cactus", {-128, -46}, 70, kCactus}, rocks, skull, farCactus}};
  if (setting == "fort") return {"map-mesas-a", {fence, {"map-fence", {128, -44}, 110}, barrel, farCactus}};
  if (setting == "canyon") return {"map-mesas-b", {{"map-rocks", {-124, -44}, 90}, rocks, cactus, farCactus}};
  if (setting == "mine") return {"map-mesas-b", {tuft, barrel, rocks, {"map-rocks", {-140, -350}, 70}}};
  if (setting == "start") return {"map-mesas-c", {{"map-fence", {-122, -44}, 110}, tuft, cactus, horseshoe}};
  if (setting == "beyond") return {"map-mesas-c", {{"cactus", {-128, -46}, 70, kCactus}, rocks, farCactus}};
  return {"map-mesas-a", {fence, tuft, cactus, horseshoe}};  // ranch country
}

std::string SettingOf(const std::string& house) {
  for (const HouseDescription& description : Houses()) {
    if (description.name == house) return description.level.setting;
  }
  return "ranch";
}

void AddRegion(SceneObject& land, MapController& map, int region, int opensAfter, std::string_view setting) {
  const Vec2 centre = RegionCentre(region);
  const Vec2 size = kRegionSize - kInset;
  kit::Box(land, "Land" + std::to_string(region), centre, size,
           {kLand.Shaded(1.04f), kDryLand, 24, 3, kTimber.Shaded(1.2f)});
  const float skyHeight = size.y / 2 - kHorizonY - 3;
  kit::Box(land, "Sky", centre + Vec2{0, kHorizonY + skyHeight / 2}, {size.x - 6, skyHeight},
           {kSky, kHorizon, 21});
  if (region % 4 == 1) {
    kit::Icon(land, "glow", centre + Vec2{95, 300}, 150).color = Color::Hex(0xFFF1BE, 0.8f);
    kit::Box(land, "Sun", centre + Vec2{95, 300}, {56, 56},
             {.color = Color::Hex(0xFFF1BE), .radius = BoxStyle::kRound});
  }
  AddScenery(land, "map-ground", centre + Vec2{0, kRoadY - kRoadWidth / 2 - 160}, {size.x - 6, 320});
  if (region % 3 != 1)
    AddScenery(land, "map-clouds", centre + Vec2{0, 320 - 30.f * (region % 2)}, {size.x - 40, 80});
  const Land country = LandOf(setting);
  AddScenery(land, country.mesas, centre + Vec2{0, kHorizonY + 118}, {size.x - 6, 240});
  AddScenery(land, "map-road", centre + Vec2{0, kRoadY}, {kRegionSize.x, kRoadWidth});
  for (const Prop& prop : country.props)
    kit::Icon(land, prop.icon, centre + prop.place, prop.size).color = prop.tint;
  map.RegionLocksIndex.push_back(opensAfter);
}

// A lock over the mesas, and the level after which the region opens; the house's name lies over the cover,
// down below.
void AddRegionLock(SceneObject& covers, MapController& map, int region) {
  UiImage& cover = kit::Box(covers, "Region" + std::to_string(region), RegionCentre(region),
                            kRegionSize - kInset, {kDust, kDeepDust, 24, 0, kDust});
  cover.touchTarget = true;  // nothing of a closed region can be reached
  SceneObject& seal =
      kit::Box(cover.Object(), "Seal", {0, 230}, {132, 132}, {kTimber, kLeather, BoxStyle::kRound, 6, kGold})
          .Object();
  kit::Icon(seal, "lock", {0, 4}, 88);
  UiImage& plate =
      kit::Box(cover.Object(), "Opens", {0, 126}, {200, 70}, kit::StyleOf(kit::Surface::Leather));
  AddPlateText(plate, Translations::Of("map.level") + " " + ToText(map.RegionLocksIndex[region] + 1),
               kit::Light(kNameText + 4), 0);
  map.RegionLocks.push_back(cover.Object());
}

// Child 1 is its title, child 3 the portrait and child 4 the name. It stands above the pin's head, over the
// mesas and clear of the houses and of the chapter's own plaque; the controller lays it on the map itself,
// whose zoom it undoes.
void BuildTargetWindow(SceneObject& window) {
  const auto at = [](float x, float y) { return Vec2{x, y} / kMapZoom; };
  window.Add<UiRect>(Vec2{10});
  kit::Panel(window, "Sheet", at(0, 212), at(460, 252), kit::Surface::Parchment);
  kit::Label(window, "map.nextTarget", at(0, 298), at(400, 46), kit::Dark(kSmallText / kMapZoom).In(kRed));
  kit::Rays(window, at(0, 220), 170 / kMapZoom);
  kit::Image(window, "Boss", nullptr, at(0, 220), at(100, 100));
  kit::Value(window, "BossName", at(0, 144), at(400, 46), kit::Dark(40 / kMapZoom).Name());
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
  map._enemyLevelManager = frame.Manager<EnemyLevelManager>();
  map._repeatLevel = kLevelsAlongAPin;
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
  while (region + 1 < CountOf(openings) && openings[region + 1] < chapter * kLevelsAlongAPin) ++region;
  return region;
}

void AddChapters(SceneObject& sheet, MapController& map, const std::vector<int>& openings) {
  // Wheel ruts along the dusty road, in which the controller marks the way travelled.
  auto& road = kit::Group(sheet, "Path", {}, kSheetSize).Add<UILineRenderer>();
  road.thickness = kRutsWidth;
  road.lineSprite = Sprite::Named("map-ruts");
  map._uiLineRenderer = road;
  int lastRegion = -1, sharing = 0;
  for (int chapter = 0; chapter < kChapterPins; ++chapter) {
    const int region = RegionOfChapter(openings, chapter);
    // Settings that open the regions slowly put more than one chapter in a region: side by side on the road.
    sharing = region == lastRegion ? sharing + 1 : 0;
    lastRegion = region;
    const Vec2 place = RegionCentre(region) + Vec2{sharing * kPinSize.x * 0.75f, kRoadY};
    map.ChapterPoints.push_back(AddChapterPin(sheet, chapter, place).Object().Get<UiRect>());
  }
}

}  // namespace

void AddHousesMap(const SceneFrame& frame, SceneObject& page, const std::vector<Ref<HouseButton>>& cards) {
  kit::Panel(page, "MapFrame", {0, kViewY}, kViewSize + 24.f, kit::Surface::Leather);
  SceneObject& view = kit::Group(page, "Map", {0, kViewY}, kViewSize);
  auto& scroll = view.Add<ScrollView>();
  scroll.horizontal = true;
  scroll.restingStep = kRegionSize.x;  // a flung map comes to rest on whole regions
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
  for (int region = 0; region < kMapRegions; ++region) {
    const bool housed = region >= 1 && region <= houses;
    const std::string setting = housed        ? SettingOf(cards[region - 1]->HouseName)
                                : region == 0 ? "ranch"
                                              : "beyond";
    AddRegion(sheet, map, region, openings[region], setting);
  }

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
