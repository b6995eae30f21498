#include "content/tabs/TabRow.h"

#include <array>

#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/ui/Kit.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "platform/scene/ObjectTemplate.h"

namespace {

using namespace theme;

struct TabDesign {
  const char* name;
  const char* key;  // of its icon and its title
  float x, xWithLeague;
  int unlockLevel;  // the remote settings decide for the last three
  void (MoneyController::*showCounters)();
};

constexpr std::array<TabDesign, 6> kTabs{{
    {"Shop", "shop", -437, -438, 4, &MoneyController::ActivateShopScores},
    {"Characters", "characters", -219, -258, 3, &MoneyController::ActivateSkinScores},
    {"Battle", "battle", 0, -78, 0, &MoneyController::ActivateGameScores},
    {"Guns", "guns", 219, 102, 0, &MoneyController::ActivateGameScores},
    {"League", "league", 0, 282, 0, &MoneyController::ActivateLeagueScores},
    {"Houses", "houses", 437, 462, 0, &MoneyController::ActivateMetaScores},
}};

// A tab's origin is its title's place, which lies at the screen's edge until the tab rises.
constexpr float kClosedY = -1190, kOpenY = -1150;
constexpr float kTabTop = 180, kTabHeight = 250;
constexpr Color kClosedColor = Color::Hex(0x96623A);

SceneObject& Row(const HomeLayout& home) { return home.tabs.Child(1); }

// Points down at its own origin.
SceneObject& AddHandFromAbove(SceneObject& parent, Vec2 position) {
  SceneObject& hand = kit::Hand(parent, position);
  hand.SetLocalRotation(FromEuler({0, 0, 180}));
  return hand;
}

// Only the place that the hand points at answers. The dimmed screen around it holds every other press and
// does nothing with it, so that a tap beside the hand neither does the hand's step nor leads away from it.
void BuildTutorial(SceneObject& tutorial) {
  constexpr Vec2 kTarget{210};
  tutorial.Add<UiRect>(kTarget);
  tutorial.Add<UiButton>().pressedScale = 1;
  kit::Dimmer(tutorial, 0.25f).Object().Add<UiControl>().interactable = false;
  UiImage& ring = kit::Icon(tutorial, "ring", {}, 260);
  ring.color = kGold;
  kit::Pulse(ring.Object(), 0.12f);
  AddHandFromAbove(tutorial, {19, 117});
  // Above the dimmer, so that a press on the target reaches the tutorial's button.
  UiImage& target = kit::Image(tutorial, "Target", nullptr, {}, kTarget);
  target.color = kTransparent;
  target.touchTarget = true;
}

void AddLook(MainMenuButtonAnim& tab, const TabDesign& design, float width) {
  SceneObject& face = tab.Object();
  const std::string key = design.key;
  tab._buttonImage = face.Add<UiImage>(BoxStyle{kWhite, kWhite.Shaded(0.72f), 34, 6, kWhite.Shaded(0.25f)});
  tab._buttonImage->color = tab.NormalColor = kClosedColor;
  tab.SelectColor = kGold;
  tab.TargetPositionY = kOpenY;
  tab.TargetPositionYStartPoint = kClosedY;
  tab.Duration = 0.2f;

  // The rules place these from the tab's origin, and the kit from the middle of its rectangle.
  const auto at = [](float x, float y) { return Vec2{x, y + kTabHeight / 2 - kTabTop}; };
  tab._IconImage = kit::Icon(face, "tab-" + key, at(0, 96), 132);
  tab._lockedSprite = Sprite::Named("lock", {136, 136});
  tab.ButtonTitle = kit::Label(face, "tab." + key, at(0, MainMenuButtonAnim::kHiddenTitleY), {width - 16, 54},
                               kit::Light(kSmallText));
  tab._reachLevelText = kit::Value(face, "Reach", at(0, 24), {width - 20, 50}, kit::Light(kSmallText));
  tab._reachLevelText->Object().SetActive(false);
  kit::Badge(face, at(width / 2 - 28, kTabTop - 20)).Object().SetActive(false);
  tab.HandTutorial = AddHandFromAbove(face, at(0, kTabTop - 20));
  tab.HandTutorial->SetLocalScale(0.7f);
  tab.HandTutorial->SetActive(false);
}

SceneObject& AddPage(const HomeLayout& home, const TabDesign& design) {
  SceneObject& page = kit::Screen(home.pages, std::string{design.name} + "Page");
  page.SetActive(false);
  kit::Backdrop(page);
  return page;
}

void AddTab(const SceneFrame& frame, const HomeLayout& home, Tab which, bool withLeague) {
  const TabDesign& design = kTabs[static_cast<size_t>(which)];
  const float width = withLeague ? 156 : 200;
  UiButton& button =
      kit::BareButton(Row(home), std::string{design.name} + "Tab",
                      {withLeague ? design.xWithLeague : design.x, kClosedY}, {width, kTabHeight});
  button.Rect().SetPivot({0.5f, 1 - kTabTop / kTabHeight});

  auto& tab = button.Object().Add<MainMenuButtonAnim>();
  tab._saveLoadManager = frame.Manager<SaveLoadManager>();
  tab._moneyController = frame.Manager<MoneyController>();
  tab._uiWindowManager = frame.Manager<UiWindowManager>();
  tab._button = button;
  tab._menuName = design.name;
  tab._unlockLevel = design.unlockLevel;
  tab.Menu = which == Tab::Battle ? home.front : AddPage(home, design);
  AddLook(tab, design, width);
  button.Clicked.Wire(tab, &MainMenuButtonAnim::ButtonClicked);
  button.Clicked.Wire(*tab._moneyController, design.showCounters);
}

void ShowAsOpen(MainMenuButtonAnim& tab) {
  tab.Object().SetLocalPosition({tab.Object().LocalPosition().x, kOpenY, 0});
  tab._buttonImage->color = tab.SelectColor;
  tab.ButtonTitle->Object().SetLocalPosition({});
}

void AddTutorials(const HomeLayout& home, Ref<ObjectTemplate> tutorial) {
  MainMenuButtonAnim& guns = TabOf(home, Tab::Guns);
  guns._TutorialForGun = true;
  guns._Tutorial = tutorial;
  guns.TutorialPosition = home.tabs;
  guns.BattleButon = TabOf(home, Tab::Battle)._button;

  MainMenuButtonAnim& houses = TabOf(home, Tab::Houses);
  houses._TutorialForMeta = true;
  houses._TutorialMeta = tutorial;
  houses.TutorialMetaStartPosition = home.tabs;
  houses._HouseNotification = TabBadge(home, Tab::Houses);
}

struct TabTemplates {
  explicit TabTemplates(const Catalog&) {}
  Ref<ObjectTemplate> tutorial = CreateTemplate("TabTutorial", BuildTutorial);
};

}  // namespace

void AddTabRow(const SceneFrame& frame, const HomeLayout& home) {
  // Wide enough for a desktop window on its side.
  kit::Box(home.tabs, "Rail", {0, -1330}, {8000, 560}, {kLeather, kDarkLeather, 0, 8, kDarkLeather})
      .touchTarget = true;
  kit::Screen(home.tabs, "Row");
  const bool withLeague = Remote().league_enable;
  for (size_t i = 0; i < kTabs.size(); ++i) AddTab(frame, home, static_cast<Tab>(i), withLeague);
  ShowAsOpen(TabOf(home, Tab::Battle));
  AddTutorials(home, frame.catalog.Get<TabTemplates>().tutorial);

  auto& windows = frame.Manager<UiWindowManager>();
  windows.LeagueButtonAnim = TabOf(home, Tab::League);
  // The row has room for the league only if it was on when the scene was built.
  if (withLeague) windows.LeagueButton = windows.LeagueButtonAnim->Object();
  windows.LeagueButtonAnim->Object().SetActive(false);
}

MainMenuButtonAnim& TabOf(const HomeLayout& home, Tab tab) {
  return Row(home).Child(static_cast<int>(tab)).Get<MainMenuButtonAnim>();
}

SceneObject& TabPage(const HomeLayout& home, Tab tab) { return *TabOf(home, tab).Menu; }

SceneObject& TabBadge(const HomeLayout& home, Tab tab) {
  return *TabOf(home, tab).Object().FindNamed("alert");
}
