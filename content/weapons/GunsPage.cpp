/*
 * Builds the guns tab and ties its widgets to WeaponManager, which receives the buttons, texts,
 * racks and templates made here. AddGunsPage fills in the manager's links first, since later steps
 * reach the window manager through it, then builds the studio, the showcase, the racks and the
 * spot on the home screen. Opening the page activates the studio and moves the upgrade group to
 * the shop; closing it puts the studio to rest. RackSwitch decides which rack shows, while the
 * closer look follows UiWindowManager's GunWindowSwitch.
 */
#include "content/weapons/GunsPage.h"

#include "battle/player/PlayerController.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/sounds/Sounds.h"
#include "content/tabs/TabRow.h"
#include "content/ui/Rewards.h"
#include "content/weapons/GunCard.h"
#include "content/weapons/GunStudio.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "loadout/weapons/UnlockButton.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiParticles.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/events/TimedRelays.h"

namespace {

using namespace theme;

constexpr float kGunY = 670, kPanelY = 270;
// This puts the second pistol's buy button under the tutorial's hand.
constexpr float kRackTop = -60;

void BuildPip(SceneObject& pip) {
  pip.Add<UiRect>(Vec2{36, 60});
  pip.Add<UiImage>(BoxStyle{.radius = 12});
}

struct GunShopTemplates {
  explicit GunShopTemplates(const Catalog&) {}

  Ref<ObjectTemplate> card = CreateTemplate("GunCard", BuildGunCard);
  Ref<ObjectTemplate> pip = CreateTemplate("Pip", BuildPip);
};

// Shows one of the two racks, turned to the selected gun. The page opens on the kind that this level is
// fought with.
class RackSwitch : public Component {
 public:
  struct Rack {
    Ref<SceneObject> cards;
    Ref<SceneObject> chosenLook;
  };

  // Each rack is compared with the wanted kind: when rifles are wanted, the pistols give false ==
  // true and hide, the rifles true == true and show. The cards' parent is the scroll view, so a
  // rack comes and goes as a whole.
  void Choose(bool wantRifles) {
    for (const Rack* rack : {&pistols, &rifles}) {
      const bool chosen = (rack == &rifles) == wantRifles;
      Show(rack->cards->Parent(), chosen);
      Show(rack->chosenLook, chosen);
    }
    StartRoutine(TurnToSelected(wantRifles ? rifles.cards : pistols.cards));
  }

  Rack pistols, rifles;
  Ref<PlayerController> player;
  Ref<MainMenuButtonAnim> tab;

 private:
  // Runs whenever the racks are enabled, so a rack picked by hand doesn't outlast the page. While
  // TempTutorial is set, pistols win whatever the player holds, because the tutorial's hand points
  // at a pistol's button.
  void OnEnable() override { Choose(player->_Rifle && !tab->TempTutorial); }

  // Static, with the cards passed by value, so the routine carries its own reference across the
  // wait and needs nothing from the switch.
  static Routine TurnToSelected(Ref<SceneObject> cards) {
    co_await EndOfFrame{};  // by when the cards are laid out
    for (const UnlockButton* card : cards->FindAllInChildren<UnlockButton>()) {
      // With no card selected the rack stays where it was; with several, the last one wins.
      if (card->weaponData->Selected) cards->Parent()->Get<ScrollView>().ScrollTo(card->Object());
    }
  }
};

RackSwitch::Rack AddRack(SceneObject& parent, RackSwitch& racks, bool rifles) {
  const std::string name = rifles ? "Rifles" : "Pistols";
  const std::string_view term = rifles ? "guns.rifles" : "guns.pistols";
  const std::string_view icon = rifles ? "rifle" : "pistol";
  const Vec2 place{rifles ? 260 : -260, 16}, size{500, 124};
  kit::ButtonWithIcon(parent, name, term, icon, place, kit::Tone::Brown, size)
      .Clicked.Wire(racks, &RackSwitch::Choose, rifles);
  // The gold twin has the same place and is added later, so it covers the brown button while its
  // rack is shown. No click is wired to it.
  SceneObject& chosenLook =
      kit::ButtonWithIcon(parent, name + "Chosen", term, icon, place, kit::Tone::Gold, size).Object();

  // The view fills the page from kRackTop down to kPageBottom: with a bottom of -900, its centre
  // would be -480 and its height 840.
  SceneObject& cards =
      kit::ScrollGrid(parent, rifles ? "RifleRack" : "PistolRack", {0, (kRackTop + kPageBottom) / 2},
                      {1080, kRackTop - kPageBottom}, 3, kGunCardSize, {14, 16});
  // Hidden until RackSwitch chooses; otherwise both racks would lie over each other.
  cards.Parent()->SetActive(false);
  return {cards, chosenLook};
}

void AddRacks(SceneObject& parent, WeaponManager& weapons, MainMenuButtonAnim& tab) {
  // The switch reads the player, the tab and both racks when it is enabled, so they must be set
  // before the page first opens.
  auto& racks = parent.Add<RackSwitch>();
  racks.player = weapons._playerController;
  racks.tab = tab;
  racks.pistols = AddRack(parent, racks, false);
  racks.rifles = AddRack(parent, racks, true);
  weapons.ButtonLayoutParentPistol = tab.GunButtonRoot = racks.pistols.cards;
  weapons.ButtonLayoutParentRifle = racks.rifles.cards;
}

void AddUpgradeButton(SceneObject& group, WeaponManager& weapons) {
  // Label, button and badge share this place, and the later ones cover the earlier.
  constexpr Vec2 kPlace{0, -62}, kSize{390, 176};
  // It shows only while neither the button nor the badge covers it.
  kit::Label(group, "guns.notOwned", kPlace, {320, 120}, kit::Light(40).In(kOldParchment).Wrapped());
  UiButton& button = kit::BlankButton(group, "Upgrade", kPlace, kSize, kit::Tone::Green);
  button.touchPadding = {0, 12};  // it is smaller on the home screen
  // The word over the price, and beside them, while money is short, the video with the number of upgrades
  // that it grants ("X2"): side by side in the middle of the button, so nothing hangs past its edge.
  SceneObject& face = button.Object();
  // With the video, 250 + 14 + 84 = 348 of the button's 390 units are taken. Once the video is
  // hidden, the row has the price part alone to centre.
  face.Add<StackLayout>(Stacking::Row, 14);
  SceneObject& main = kit::Group(face, "Main", {}, {250, 160});
  kit::Label(main, "guns.upgrade", {0, 46}, {240, 60}, kit::Light(44));
  kit::Box(main, "Plate", {0, -24}, {250, 68}, kFigurePlate);
  kit::Icon(main, "money", {-92, -24}, 72);
  weapons.UpgradeButton = button;
  weapons.UpgradePriceText = kit::Value(main, "Price", {32, -22}, {160, 60}, kit::Light(52));
  SceneObject& video = kit::Group(face, "Video", {}, {84, 160});
  kit::Icon(video, "video", {0, -24}, 84);
  // The whole group, so that hiding the icon also hides the number over it.
  weapons.UpgradeAdsImage = video;
  weapons.RWMultiplierText = kit::Value(video, "Times", {0, 46}, {84, 60}, kit::Light(52).In(kGold));

  SceneObject& badge = kit::Box(group, "Maxed", kPlace, kSize, kit::StyleOf(kit::Tone::Grey)).Object();
  kit::Icon(badge, "crown", {-120, 8}, 100);
  kit::Label(badge, "guns.maxed", {50, 8}, {220, 90}, kit::Light(60));
  weapons.UpgradeMaxButton = badge;
}

// A burst that puts itself away, ready for the next upgrade.
SceneObject& AddCoinBurst(SceneObject& group) {
  SceneObject& burst = kit::Group(group, "Coins", {0, -40});
  burst.Add<UiParticles>(UiParticleStyle{.colors = {kGold, kCream},
                                         .count = 16,
                                         .seconds = {0.3f, 0.55f},
                                         .size = {18, 32},
                                         .speed = {500, 1000},
                                         .heading = {20, 160},
                                         .birthArea = {280, 40},
                                         .gravity = 1800});
  auto& timer = burst.Add<WaitAndRaiseEvent>();
  // As long as the longest particle lives; a shorter wait would cut the burst off.
  timer.WaitTime = 0.55f;
  timer.OnRaiseEvents.Wire(burst, &SceneObject::SetActive, false);
  // Activating the burst starts the timer, and the timer deactivates the burst, so showing the
  // object is enough to play it again.
  burst.Add<OnEnableEvent>().OnEnableEvents.Wire(timer, &WaitAndRaiseEvent::WaitAndRaise);
  burst.SetActive(false);
  return burst;
}

void AddUpgradeGroup(SceneObject& panel, WeaponManager& weapons) {
  // The place undoes the group's vertical offset, so the group keeps the manager's own coordinates
  // yet sits level with the panel's middle. Were the offset (250, -40), the place would be at (0,
  // 40) and the group at (250, 0) in the panel.
  weapons.TopPanelPoint = kit::Group(panel, "UpgradePlace", {0, -WeaponManager::kUpgradeGroupInShop.y});
  SceneObject& group = kit::Group(*weapons.TopPanelPoint, "UpgradeGroup", WeaponManager::kUpgradeGroupInShop);
  weapons.ButtonsParent = group;
  weapons.LevelIndexRoot = weapons.LevelIndexParent = kit::Row(group, "Pips", {-104, 68}, {190, 60}, 0);
  weapons._LevelIndexColor = kGold;
  weapons._LevelIndexNoneColor = kDarkLeather;
  weapons.MaxText = weapons.MaxLevelText =
      kit::Value(group, "MaxLevel", WeaponManager::kMaxTextInShop, {204, 50}, kit::Light(36).Right());
  AddUpgradeButton(group, weapons);
  weapons.MoneyEffect = AddCoinBurst(group);
}

// The racks slide away, and the gun grows into the room they leave.
void AddCloserLook(SceneObject& top, SceneObject& display, UiWindowManager& windows) {
  const auto toggle = [&windows, &display] {
    windows.GunWindowPreviewChange();
    // Read after the call above, so that both tweens follow the state it leaves.
    const bool close = windows.GunWindowSwitch;
    tween::Scale(display, close ? 1.25f : 1, 0.3f);
    // From 670 up to 890 and back.
    tween::MoveLocalY(display, close ? kGunY + 220 : kGunY, 0.3f);
  };
  kit::IconButton(top, "CloserLook", "magnifier", {456, 510}, kit::Tone::Brown, 110)
      .Clicked.Wire(windows, toggle);
  top.Add<OnEnableEvent>().OnEnableEvents.Wire(windows, [&windows, toggle] {
    // A closer look left open is closed when the showcase is enabled again, so the page starts
    // with its racks.
    if (windows.GunWindowSwitch) toggle();
  });
}

// Needs the preview's weapon manager and that manager's window manager, so AddGunStudio and
// ConnectWeaponManager must have run.
void AddShowcase(const SceneFrame& frame, SceneObject& top, WeaponPreview& preview) {
  WeaponManager& weapons = *preview.weaponManager;
  // Glow, picture, turner and name hang under one object, so the closer look scales and moves them
  // together.
  SceneObject& display = kit::Group(top, "Display", {0, kGunY});
  kit::Icon(display, "glow", {}, 900).color = Color::Hex(0xFFE2A0, 0.75f);
  AddGunPicture(display, {});
  AddGunTurner(display, preview, {});
  preview.TextName.push_back(kit::Value(display, "GunName", {0, 295}, {820, 100}, kit::Light(76).Name()));

  SceneObject& panel = kit::Panel(top, "Panel", {0, kPanelY}, {1030, 350}, kit::Surface::Leather).Object();
  AddGunStats(panel, preview, {-210, 0}, 530);
  AddUpgradeGroup(panel, weapons);

  SceneObject& level =
      kit::Box(top, "GunLevel", {-410, 490}, {200, 76}, kit::StyleOf(kit::Surface::Plate)).Object();
  kit::Label(level, "guns.level", {-42, 2}, {84, 56}, kit::Light(42));
  preview.WeaponLevel.push_back(kit::Value(level, "Number", {44, 3}, {84, 64}, kit::Light(54).In(kGold)));
  weapons.WeaponIncreaseNewLevel.Wire(level, [&level] { tween::PunchScale(level, Vec3{0.4f}, 0.5f); });
  weapons.WeaponIncreaseNewLevel.Wire(*frame.catalog.Get<Sounds>().levelUp, &SimpleAudioEvent::Play, nullptr);

  AddCloserLook(top, display, *weapons._uiWindowManager);
}

// For the remote switch that puts the upgrade group on the home screen. The rules place the group at (100,
// -568) in the spot, which is raised to clear the level's challenges.
void AddUpgradeSpot(const HomeLayout& home, WeaponManager& weapons) {
  // With the spot at 400, the group's -568 comes out at -168 on the home screen, and the plate's
  // -585 at -185 just behind it.
  SceneObject& spot = kit::Group(home.front, "UpgradeSpot", {0, 400});
  spot.SetActive(false);
  kit::Panel(spot, "Plate", {-8, -585}, {580, 210}, kit::Surface::Card);
  weapons.PistolMainMenuImage = kit::Image(spot, "HeldGun", nullptr, {-172, -585}, {230, 140});
  weapons.ButtonsMovePoint = weapons._uiWindowManager->UpgradeButtonPoint = spot;
  TabOf(home, Tab::Battle)._button->Clicked.Wire(weapons, &WeaponManager::CreateUpgradeGunButtonInMenu);
}

void ConnectWeaponManager(const SceneFrame& frame, WeaponManager& weapons) {
  auto& hub = frame.Manager<MoneyController>();
  weapons._MoneyController = hub;
  weapons.UnlockController = frame.Manager<UnlockController>();
  weapons._saveLoadManager = frame.Manager<SaveLoadManager>();
  weapons._uiWindowManager = frame.Manager<UiWindowManager>();
  // Star is the currency here, so the flight's start and the shortage widget below are the star's
  // too.
  weapons._Money = hub.Star;
  weapons.UIAnimationStar = kit::Flight(frame.Layer(UiLayer::Top), "star");
  weapons.UIAnimationStar->SpawnPoint = hub.StarImage->Object();
  weapons.UIAnimationStar->OneWay = true;
  weapons.NotEnoughMoney = hub.StarNotEnough;
  weapons.NoMoney.Wire(*hub.MoneyNotEnough, &SceneObject::SetActive, true);
  weapons.Button = frame.catalog.Get<GunShopTemplates>().card;
  weapons.LevelIndexImage = frame.catalog.Get<GunShopTemplates>().pip;
  weapons.LockSprite = Sprite::Named("lock", {150, 150});
  weapons.UpgradeButtonSound = frame.catalog.Get<Sounds>().upgrade;
}

}  // namespace

void AddGunsPage(const SceneFrame& frame, const HomeLayout& home) {
  auto& weapons = frame.Manager<WeaponManager>();
  auto& windows = frame.Manager<UiWindowManager>();
  ConnectWeaponManager(frame, weapons);
  WeaponPreview& preview = AddGunStudio(frame);

  SceneObject& page = TabPage(home, Tab::Guns);
  windows.GunWindowTop = kit::Screen(page, "Showcase");
  windows.GunWindowBottom = kit::Screen(page, "Racks");
  AddShowcase(frame, *windows.GunWindowTop, preview);
  AddRacks(*windows.GunWindowBottom, weapons, TabOf(home, Tab::Guns));
  AddUpgradeSpot(home, weapons);

  Event<>& opened = page.Add<OnEnableEvent>().OnEnableEvents;
  // The studio stands in the world, outside the page, so it has to be woken and put to rest by
  // hand; left active, its camera and turntable would go on working behind other tabs.
  opened.Wire(preview.Object(), &SceneObject::SetActive, true);
  opened.Wire(weapons, &WeaponManager::MoveUpgradeButtonToGunStore);
  page.Add<OnDisableEvent>().OnDisableEvents.Wire(preview.Object(), &SceneObject::SetActive, false);
}
