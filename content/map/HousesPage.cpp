/*
 * Builds the houses page from the key list: a card for each name, linked in list order, then the
 * map, which is handed all the cards. AddCard creates the HouseButton first, and the Add helpers
 * then hang widgets on the card and store references to them in it. The code here sets only the
 * starting state, with many parts hidden until something else shows them. The tutorial targets and
 * the way back to the page are wired last, because they need the first card and the tab.
 */
#include "content/map/HousesPage.h"

#include "content/map/HousesMap.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/sounds/Sounds.h"
#include "content/tabs/TabRow.h"
#include "content/ui/Kit.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/RemoteLists.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "meta/houses/Refusal.h"
#include "meta/map/HouseButton.h"
#include "meta/map/HousesPageReturn.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/text/Json.h"
#include "platform/ui/UiEffects.h"

namespace {

using namespace theme;

// The card list begins under the map. The first card's middle key slot and its build button lie where the
// houses tutorial points.
constexpr float kListTop = 200;
constexpr Vec2 kCardSize{1000, 340};
constexpr float kKeyAreaX = -22, kKeyAreaY = 40;
constexpr Vec2 kBuildPlace{45, -10};
constexpr int kKeySlots = 3;
constexpr float kSlotSpacing = 160;
constexpr float kSlotSize = 130;
constexpr float kPictureX = -370;
constexpr float kDefendX = 375;

constexpr Color kUnopenedHouse{0.45f, 0.45f, 0.45f, 1};

UiButton& AddKeySlot(SceneObject& area, HouseButton& card, int slot) {
  const BoxStyle style{.color = kWhite, .radius = 30, .border = 6, .borderColor = kDarkLeather};
  // Slots are spread evenly about the middle of the area: three slots at a spacing of 160 stand at
  // x = -160, 0 and 160.
  UiButton& button = kit::BareButton(area, "Key" + std::to_string(slot),
                                     {(slot - (kKeySlots - 1) / 2.f) * kSlotSpacing, 0}, Vec2{kSlotSize});
  // The face is the button's own object and not a child, so switching it off below hides the whole
  // slot. It is also what CollectKey receives, which lets one handler on the card tell the slots
  // apart.
  SceneObject& face = button.Object();
  face.Add<UiImage>(style).color = kWaitingYellow;
  face.Add<Shine>().SetEnabled(false);
  kit::Icon(face, "key", {}, 96);
  button.Clicked.Wire(card, &HouseButton::CollectKey, Ref<SceneObject>{face});
  face.SetActive(false);  // until the card takes keys
  return button;
}

// Slots are pushed from left to right, so an index into keyButtons is also a position on the card.
// AddHousesPage relies on this to find the middle one.
void AddKeyArea(SceneObject& card, HouseButton& house) {
  SceneObject& area = kit::Group(card, "Keys", {kKeyAreaX, kKeyAreaY}, {kSlotSpacing * kKeySlots, 150});
  house.KeyButton = area;
  for (int slot = 0; slot < kKeySlots; ++slot) house.keyButtons.push_back(AddKeySlot(area, house, slot));
  house.keyCountText = kit::Value(area, "Count", {0, -163}, {200, 56}, kit::Dark(48));
}

void AddPicture(SceneObject& card, HouseButton& house) {
  kit::Panel(card, "Frame", {kPictureX, 0}, {220, 290}, kit::Surface::Inset);
  house.HouseImage = kit::Icon(card, "tab-houses", {kPictureX, 30}, 190);
  house.HouseImage->color = kUnopenedHouse;
  house._LockImage = kit::Icon(card, "lock", {kPictureX, 10}, 110);
  SceneObject& repaired =
      kit::Box(card, "Repaired", {kPictureX, -100}, {200, 60}, kit::StyleOf(kit::Tone::Green)).Object();
  kit::Label(repaired, "houses.repaired", {}, {180, 50}, kit::Light(kSmallText));
  repaired.SetActive(false);
  // The banner's box is what the house keeps, so switching it brings the label along.
  house._UnlockObject = repaired;
  house._BattlesCompleted = kit::Icon(card, "crown", {kPictureX + 80, 120}, 90).Object();
  house._BattlesCompleted->SetActive(false);
}

// The key row, the build button, the level notice and the coming-soon line overlap in the middle
// of the card. The last three are therefore created hidden, and the key slots are hidden by
// AddKeySlot.
void AddMiddle(SceneObject& card, HouseButton& house, const std::string& name) {
  kit::Value(card, "Name", {kKeyAreaX, 135}, {560, 64}, kit::Dark(54), name);
  AddKeyArea(card, house);

  UiButton& build = kit::Button(card, "Build", "houses.build", kBuildPlace, kit::Tone::Gold, {340, 150});
  house.BuildButton = build.Object();
  // Looked up before the badge goes in, so that no text inside the badge can be found in its
  // place.
  house.BuildCaption = build.Object().FindInChildren<UiText>();
  house._Notification = kit::Badge(build.Object(), {150, 55}).Object();
  // Switched off separately from the button, so that the button can appear without its badge.
  house._Notification->SetActive(false);
  build.Object().SetActive(false);

  SceneObject& waits =
      kit::Box(card, "Waits", {kKeyAreaX, 10}, {430, 150}, kit::StyleOf(kit::Surface::Inset)).Object();
  kit::Icon(waits, "lock", {-160, 0}, 80);
  kit::Label(waits, "houses.opensAt", {20, 30}, {300, 56}, kit::Dark(kSmallText));
  house.UnlockLevelText = kit::Value(waits, "Level", {20, -30}, {300, 64}, kit::Dark(60).In(kRed));
  waits.SetActive(false);
  house._UnlockLevelNumberButton = waits;

  house._ComingSoon =
      kit::Label(card, "houses.comingSoon", {kKeyAreaX, 10}, {430, 80}, kit::Dark(56).In(kTimber));
  house._ComingSoon->Object().SetActive(false);
}

void AddDefence(SceneObject& card, HouseButton& house) {
  UiButton& defend = kit::IconButton(card, "Defend", "shield", {kDefendX, 40}, kit::Tone::Red, 180);
  defend.interactable = false;  // until the house is repaired
  house.DefendBattleButton = defend;
  house._DefendLock = kit::Icon(defend.Object(), "lock", {60, -60}, 76);
  house._TextDefendText =
      kit::Value(card, "DefendTitle", {kDefendX, -110}, {220, 96}, kit::Dark(kSmallText).Wrapped());
}

// Has to run after AddPicture, because the shake is aimed at the house image through
// house.HouseImage.
void AddFeedback(SceneObject& card, HouseButton& house, const Sounds& sounds) {
  house.DeniedSound = sounds.refusal;
  house.UnlockHouseSound = sounds.unlock;
  house.StartTransferSound = sounds.key;
  auto& feedback = card.Add<FeedbackPlayer>();
  feedback.objectShakes = {{house.HouseImage->Object(), {0, 0, 10}, 0.4f}};
  feedback.vibrates = true;
  house.UnlockHouseFeedback = feedback;
}

HouseButton& AddCard(const SceneFrame& frame, SceneObject& list, const std::string& name, int place) {
  UiImage& window = kit::Panel(list, name, {}, kCardSize, kit::Surface::Card);
  SceneObject& card = window.Object();
  auto& house = card.Add<HouseButton>();
  // One name serves both the house and its scene, so renaming a house in the key list means
  // renaming the scene as well.
  house.HouseName = house._sceneName = name;
  house.HouseUnlockLevelIndex = place;
  house.DisableForNow = false;
  // Place 0 gives false and later places give true, so one card on the page starts unlocked.
  house._IsLocked = place != 0;  // the first card of the chain takes keys from the start
  house.menuController = frame.Manager<MenuController>();
  house._moneyController = frame.Manager<MoneyController>();
  house._saveLoadManager = frame.Manager<SaveLoadManager>();
  house._ostraAnalytics = frame.Manager<OstraAnalytics>();
  house._Window = window;

  AddPicture(card, house);
  AddMiddle(card, house, name);
  AddDefence(card, house);
  AddFeedback(card, house, frame.catalog.Get<Sounds>());
  return house;
}

}  // namespace

// The list is read on the first call and kept for the rest of the run, so the returned reference
// stays valid. Rows keep their order and repeats are not merged: a name listed twice would get two
// cards.
const std::vector<std::string>& HouseNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const MetaKeysList& row : MetaKeysCollection::From(Json::Load("lists/house-keys.json")).MetaKeysList)
      list.push_back(row.HouseName);
    return list;
  }();
  return names;
}

void AddHousesPage(const SceneFrame& frame, const HomeLayout& home) {
  SceneObject& page = TabPage(home, Tab::Houses);
  // The list is placed by its centre, so half its height is taken off the top edge. With a page
  // bottom at -800, for example, it would be 1000 high and centred at -300.
  const float listHeight = kListTop - kPageBottom;
  SceneObject& list =
      kit::ScrollList(page, "HouseCards", {0, kListTop - listHeight / 2}, {1080, listHeight}, 24);

  std::vector<Ref<HouseButton>> cards;
  for (const std::string& name : HouseNames()) {
    // The size is read before the card is pushed, so places count from 0.
    HouseButton& card = AddCard(frame, list, name, static_cast<int>(cards.size()));
    // Each card is linked when its successor is made; the last one gets no next house here.
    if (!cards.empty()) cards.back()->_NextHouse = card;
    cards.push_back(card);
  }
  AddHousesMap(frame, page, cards);

  MainMenuButtonAnim& tab = TabOf(home, Tab::Houses);
  // (3 - 1) / 2 = 1 picks the middle of the three slots. The key list must name at least one
  // house, since front() needs a card to return.
  tab._HouseButton = cards.front()->keyButtons[(kKeySlots - 1) / 2];
  tab._HouseBuildButton = cards.front()->BuildButton->Get<UiButton>();

  auto& comeBack = tab.Object().Add<HousesPageReturn>();
  // Both listeners hang on the one event, so returning to the page presses the tab as a click
  // would and also reaches the money controller.
  comeBack.OpenHousesPage.Wire(tab, &MainMenuButtonAnim::ButtonClicked);
  comeBack.OpenHousesPage.Wire(frame.Manager<MoneyController>(), &MoneyController::ActivateMetaScores);
}
