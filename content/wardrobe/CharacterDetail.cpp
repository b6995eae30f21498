/*
 * Builds the character detail view as a hidden screen and hands its parts to the CharacterSettings
 * component through that component's fields. The managers and assets are wired first, then come
 * the stage, the heading, the sheet of stats and the buttons. The managers must come before the
 * stage, because the stage films the figure through the _characterPreview that WirePeers sets.
 * Several texts start empty, with only their fields set, so that they can be filled later.
 */
#include "content/wardrobe/CharacterDetail.h"

#include "battle/player/PlayerController.h"
#include "content/Layers.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/ui/LiveView.h"
#include "content/wardrobe/StatLine.h"
#include "content/wardrobe/WardrobeTemplates.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiParticles.h"
#include "toolkit/events/StepRelays.h"

namespace {

// The shared centre of the glow, shadow, figure, lock and sparkles, which move together when it
// changes. The arrows and the skill row have places of their own.
constexpr Vec2 kStage{0, 350};
constexpr Vec2 kPictureSize{720, 1000};
constexpr Vec2 kActionPlace{0, -858};
constexpr Vec2 kActionSize{680, 170};

struct FigureView : LiveView {
  explicit FigureView(const Catalog&) : LiveView(kPictureSize) {}
};

// Hangs the camera on the preview's own object, so that it keeps its place relative to the figure,
// and the half turn makes it face back. The mask limits it to the preview layer, which keeps the
// rest of the scene out of the picture.
Ref<Sprite> FilmFigure(SceneObject& studio, const LiveView& picture) {
  SceneObject& tripod = studio.AddChild("Camera", {0, 1.5f, 5});
  tripod.SetLocalEuler({4.9f, 180, 0});
  auto& camera = tripod.Add<Camera>();
  camera.fieldOfView = 26.5f;
  camera.farDistance = 10;
  camera.cullingMask = LayerMask::Of({layers::kPreview});
  picture.Show(camera);
  return picture.sprite;
}

void AddStage(const SceneFrame& frame, CharacterSettings& view) {
  SceneObject& root = view.Object();
  kit::Icon(root, "glow", kStage, 1100).color = Color{1, 0.82f, 0.5f, 0.55f};
  // Lies 452 below the stage's centre, 48 above the picture's lower edge. The scale squashes the
  // circle to an ellipse of 480 by 96, like a shadow on the ground.
  UiImage& shadow = kit::Icon(root, "circle", kStage + Vec2{0, -452}, 480);
  shadow.color = {0.1f, 0.05f, 0, 0.4f};
  shadow.Object().SetLocalScale({1, 0.2f, 1});

  constexpr float kScale = CharacterSettings::kPictureScale;
  const Ref<Sprite> picture = FilmFigure(view._characterPreview->Object(), frame.catalog.Get<FigureView>());
  // The size is divided by the scale that is then applied, so the figure still covers 720 by 1000.
  // A scale of 2 would give an image of 360 by 500, drawn twice as large.
  view._RawImage = kit::Image(root, "Figure", picture, kStage, kPictureSize / kScale);
  view._RawImage->Object().SetLocalScale(kScale);
  view._lockImage = kit::Icon(root, "lock", kStage + Vec2{250, -330}, 170).Object();

  view.particleEffect = AddSparkles(root, kStage, 14).Object();
  view._particleLevel = AddSparkles(root, kStage, 60);
  view._particleLevel->style.speed = {500, 1400};

  view.ArrowRoot = kit::Group(root, "Arrows", {0, 300});
  view.ArrowPrevious = kit::IconButton(*view.ArrowRoot, "Previous", "chevron-left", {-440, 0});
  view.ArrowNext = kit::IconButton(*view.ArrowRoot, "Next", "chevron-right", {440, 0});
  view.BonusSkillParent = kit::Row(root, "Skills", {0, -205}, {900, 150}, 22);
}

void AddHeading(CharacterSettings& view) {
  SceneObject& root = view.Object();
  view.CharacterNameText = kit::Banner(root, "", {0, 925}, 680);
  view.CharacterNameText->isName = true;
  UiButton& back = kit::IconButton(root, "Back", "arrow-left", {-450, 925});
  // Hiding the root also fires the disable events wired in AddCharacterDetail, which switch off
  // the sparkles.
  back.Clicked.Wire(root, &SceneObject::SetActive, false);
  view._backArrow = back.Object();
  UiButton& info = kit::IconButton(root, "Info", "info", {450, 925});
  info.Clicked.Wire(view, &CharacterSettings::CreateInfoWindow);
  // The reach is about 3.8 units: a button of 144 padded to 151.6 measures 144 again at the fail
  // screen's scale of 0.95.
  info.touchPadding = Vec2{kDetailSpareReach};

  SceneObject& plaque = kit::Panel(root, "Level", {-430, 700}, {176, 190}, kit::Surface::Leather).Object();
  kit::Label(plaque, "characters.level", {0, 50}, {150, 50}, kit::Light(theme::kSmallText));
  view.TextColor = theme::kGold;
  view.CharacterLevelText =
      kit::Value(plaque, "Number", {0, -24}, {150, 110}, kit::Light(96).In(view.TextColor));

  SceneObject& badge =
      kit::Panel(root, "HousePrize", {-380, -10}, {280, 230}, kit::Surface::Leather).Object();
  kit::Icon(badge, "tab-houses", {0, 44}, 120);
  kit::Label(badge, "characters.housePrize", {0, -58}, {250, 92}, kit::Light(theme::kSmallText).Wrapped());
  view._onlyHomebase = badge;
}

// A long name takes two lines, which the room below the rule holds at full size.
UiText& AddGunName(SceneObject& sheet, std::string_view icon, float x) {
  constexpr float kY = -162;
  // With x at -240 the icon sits at -410, in line with the stat icons above, and the name runs
  // from -360 to -10. With x at 230 the name ends at 460, inside the sheet's half width of 500.
  kit::Icon(sheet, icon, {x - 170, kY}, 80);
  return kit::Value(sheet, std::string{icon} + "Name", {x + 55, kY}, {350, 104},
                    kit::Dark(42).Left().Wrapped().Name());
}

void AddSheet(CharacterSettings& view) {
  SceneObject& sheet = kit::Panel(view.Object(), "Stats", {0, -526}, {1000, 470}).Object();
  // Both fields point at this one row, so hiding or clearing it through either affects the other.
  view.UpgradeButtonBar = view.LevelIndexParent = kit::Row(sheet, "Pips", {0, 178}, {900, 50}, -30);

  // Returns the current text and then the next one, the order in which the std::tie calls take
  // them apart. The last row, 70 high at -52, ends at -87, just above the rule at -100.
  const auto addStat = [&](std::string_view icon, std::string_view term, float y) {
    kit::Icon(sheet, icon, {-410, y}, 72);
    kit::Label(sheet, term, {-150, y}, {400, 70}, kit::Dark().Left());
    return AddStatLine(sheet, {260, y});
  };
  std::tie(view._healthTextCurrent, view._healthTextNext) = addStat("heart", "characters.health", 104);
  std::tie(view._AimSpeedCurrent, view._AimSpeedNext) = addStat("target", "characters.aim", 26);
  std::tie(view._ReloadCurrent, view._ReloadNext) = addStat("reload", "characters.reload", -52);

  kit::Box(sheet, "Rule", {0, -100}, {900, 4}, {.color = theme::kTimber.Shaded(1.5f)});
  view.PistolName = AddGunName(sheet, "pistol", -240);
  view.RifleName = AddGunName(sheet, "rifle", 230);
}

// A currency's icon and an amount, on a dark ground on which red reads too.
UiText& AddPriceTag(SceneObject& button, std::string_view icon) {
  SceneObject& tag =
      kit::Box(button, "PriceTag", {180, 8}, {270, 104}, {.color = theme::kDarkLeather, .radius = 28})
          .Object();
  kit::Icon(tag, icon, {-84, 0}, 80);
  return kit::Value(tag, "Price", {40, 0}, {160, 80}, kit::Light(62));
}

// The button's size is divided by kScale and the face is scaled by 1 / kScale, so the face fills
// the button exactly. Both measure 680 by 170 once the button itself is scaled by
// kUpgradeButtonScale. At a scale of 2 the button would be 340 by 85, with its face drawn at half
// size.
void AddUpgradeButton(CharacterSettings& view) {
  constexpr float kScale = CharacterSettings::kUpgradeButtonScale;
  view.UpgradeButton = kit::BareButton(view.Object(), "Upgrade", kActionPlace, kActionSize / kScale);
  SceneObject& face =
      kit::Box(view.UpgradeButton->Object(), "Face", {}, kActionSize, kit::StyleOf(kit::Tone::Green))
          .Object();
  face.SetLocalScale(1 / kScale);
  kit::Label(face, "characters.upgrade", {-140, 8}, {340, 100}, kit::Light(64));
  view.UpgradePriceText = AddPriceTag(face, "money");

  // Hangs out to the left: it spans -506 to -346, while the face begins at -340. The sideways
  // touch padding below widens the button's reach towards it.
  SceneObject& video = kit::Box(face, "Video", {-426, 0}, {160, 170}, kit::StyleOf(kit::Tone::Blue)).Object();
  kit::Icon(video, "video", {0, 26}, 100);
  view.UpgradeAdsImage = video;
  view.RWMultiplierText =
      kit::Value(video, "Multiplier", {0, -46}, {130, 64}, kit::Light(56).In(theme::kGold));
  view.UpgradeButton->touchPadding = {236, 0};
}

// The four buttons share one place, so they cover each other unless the view shows one at a time.
void AddActionButtons(CharacterSettings& view) {
  SceneObject& root = view.Object();
  AddUpgradeButton(view);
  view.SelectButton =
      kit::Button(root, "Select", "characters.select", kActionPlace, kit::Tone::Gold, kActionSize);

  view.PurchaseButton = kit::BlankButton(root, "Buy", kActionPlace, kActionSize, kit::Tone::Gold);
  view._shine = view.PurchaseButton->Object().Add<Shine>();
  kit::Label(view.PurchaseButton->Object(), "characters.buy", {-140, 8}, {340, 100}, kit::Light(64));
  view.PriceText = AddPriceTag(view.PurchaseButton->Object(), "star");

  view.UnlockLevelButton =
      kit::ButtonWithIcon(root, "UnlockLevel", "", "lock", kActionPlace, kit::Tone::Grey, kActionSize);
  // A white tint leaves the colours as they are while the button is disabled.
  view.UnlockLevelButton->disabledTint = kWhite;
  // Relies on the text being the first child of the button; another child before it would break
  // this lookup.
  view.UnlockLevelText = view.UnlockLevelButton->Object().Child(0).Get<UiText>();
}

void WirePeers(const SceneFrame& frame, CharacterSettings& view) {
  view._characterManager = frame.Manager<CharacterManager>();
  // Taken from the manager once, so the manager must have its preview by now. The weapon preview
  // below follows the same rule.
  view._characterPreview = view._characterManager->_characterPreview;
  view._weaponManager = frame.Manager<WeaponManager>();
  view._saveLoadManager = frame.Manager<SaveLoadManager>();
  view._moneyController = frame.Manager<MoneyController>();
  view._playerController = frame.Manager<PlayerController>();
  view._uiWindowManager = frame.Manager<UiWindowManager>();
  view._weaponPreview = view._weaponManager->weaponPreview;
}

void WireAssets(const SceneFrame& frame, CharacterSettings& view) {
  const auto& templates = frame.catalog.Get<WardrobeTemplates>();
  view.LevelIndexImage = templates.pip;
  view.DeadEyeSkillButton = templates.deadEyeBadge;
  view.BonusDamageSkillButton = templates.damageBadge;
  view.BonusHealthSkillButton = templates.healthBadge;
  view.BonusReloadSpeedSkillButton = templates.reloadBadge;
  view.SkillWindow = templates.skillWindow;
  view.InfoWindow = templates.infoWindow;
  view.SkillWindowParent = view.InfoWindowParent = frame.Layer(UiLayer::Windows);

  const auto& sounds = frame.catalog.Get<Sounds>();
  view.MoneySpendSound = sounds.upgrade;
  view.NoMoneySound = sounds.refusal;
  view.StarTransferSound = sounds.purchase;
  view.SelectSound = sounds.equip;
  view.ArrowSound = sounds.wheelTick;
  view.LevelUpSound = sounds.levelUp;
  view.LevelUpSound2 = sounds.star;
}

}  // namespace

CharacterSettings& AddCharacterDetail(const SceneFrame& frame, SceneObject& parent) {
  SceneObject& root = kit::Screen(parent, "CharacterDetail");
  // Hidden before the component is added, so that the component is not enabled while its fields
  // are still empty.
  Hide(root);
  auto& view = root.Add<CharacterSettings>();
  WirePeers(frame, view);
  WireAssets(frame, view);
  AddStage(frame, view);
  AddHeading(view);
  AddSheet(view);
  AddActionButtons(view);

  // Else they would play again when the view next opens.
  Event<>& closed = root.Add<OnDisableEvent>().OnDisableEvents;
  closed.Wire(*view.particleEffect, &SceneObject::SetActive, false);
  closed.Wire(view._particleLevel->Object(), &SceneObject::SetActive, false);
  return view;
}
