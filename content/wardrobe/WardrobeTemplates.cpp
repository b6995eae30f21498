/*
 * Defines how the parts of the character screen and the hat menu are put together, each as a
 * builder that the constructor hands to CreateTemplate. The builders lay out the pieces and store
 * the ones that change in component fields or under names; texts and pictures that differ from
 * copy to copy start out empty. Several pieces share one place, so what is hidden matters as much
 * as what is drawn. The order of children matters too, because some parts are picked by index.
 */
#include "content/wardrobe/WardrobeTemplates.h"

#include "content/Catalog.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/wardrobe/CharacterDetail.h"
#include "loadout/characters/CharacterButton.h"
#include "loadout/hats/PlayerPreviewButton.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/scene/Visibility.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr int kListPips = 5;
constexpr BoxStyle kPipStyle{.radius = BoxStyle::kRound};
constexpr BoxStyle kPortraitGround{Color::Hex(0x7FC1DD), Color::Hex(0xF6D9A8), 26, 6, theme::kLeather};

UiButton& MakeButton(SceneObject& object, Vec2 size, const BoxStyle& style) {
  object.Add<UiRect>(size);
  object.Add<UiImage>(style);
  return object.Add<UiButton>();
}

void BuildCharacterButton(SceneObject& card) {
  constexpr Vec2 kSize{1000, 256};
  auto& button = card.Add<CharacterButton>();
  button._button = MakeButton(card, kSize, kit::StyleOf(kit::Surface::Card));
  button._button->pressedScale = 0.98f;
  kit::Box(card, "Ground", {-370, 4}, Vec2{216}, kPortraitGround);
  button._characterImage = kit::Image(card, "Portrait", nullptr, {-370, 4}, Vec2{204});
  button._characterName = kit::Value(card, "Name", {40, 52}, {560, 90}, kit::Dark(64).Left().Name());
  button._level = kit::Value(card, "Level", {-140, -44}, {200, 64}, kit::Dark().In(theme::kTimber).Left());
  // Starts at the same left edge, -240, and on the same row as the level, so the two overlap when
  // both are shown.
  button._unlockText =
      kit::Value(card, "Unlock", {40, -44}, {560, 64}, kit::Dark().In(theme::kTimber).Left());
  for (int i = 0; i < kListPips; ++i) {
    // Pips 60 wide at steps of 68 leave gaps of 8, and their centres run from 4 to 276. They are
    // stored from left to right.
    button._levelIndexImages.push_back(kit::Box(card, "Pip", {4 + 68 * i, -46}, {60, 28}, kPipStyle));
  }
  // Added after the portrait and the texts and before the icons, so that it darkens the former and
  // leaves the lock and the tick clear.
  button._lockBackground =
      kit::Box(card, "Shade", {}, kSize, {.color = {0.45f, 0.25f, 0.08f, 0.36f}, .radius = 30}).Object();
  button._LockImage = kit::Icon(card, "lock", {410, 4}, 120).Object();
  button._selectedImage = kit::Icon(card, "tick", {410, 4}, 130).Object();
  button._onlyForHomeBase = kit::Icon(card, "tab-houses", {-296, -68}, 88).Object();
}

void BuildPip(SceneObject& pip) {
  pip.Add<UiRect>(Vec2{210, 44});
  pip.Add<UiImage>(kPipStyle);
}

ObjectTemplate& CreateBadge(std::string name, std::string icon) {
  // The icon name is copied into the builder, which can outlast this call's arguments.
  return CreateTemplate(std::move(name), [icon](SceneObject& badge) {
    MakeButton(badge, Vec2{theme::kTouchTarget},
               {Color::Hex(0x5E3921), theme::kDarkLeather, BoxStyle::kRound, 8, theme::kGold})
        .touchPadding = Vec2{kDetailSpareReach};
    // The skill window shows the picture at this native size.
    kit::Image(badge, "Picture", Sprite::Named(icon, Vec2{220}), {}, Vec2{98});
  });
}

// The first three children of a skill or info window: the dimmer that closes it, the sheet and the cross.
void AddClosableSheet(SceneObject& window, Vec2 size) {
  // A scale of 1 keeps the dimmer from shrinking under the finger and baring the screen's edges.
  kit::Dimmer(kit::AsScreen(window)).Object().Add<UiButton>().pressedScale = 1;
  kit::Panel(window, "Sheet", {}, size);
  // Measured from the middle, 30 in from the top right corner: a sheet of 860 by 860 puts the
  // cross at 400, 400.
  kit::CloseButton(window, size / 2.f - 30.f);
}

void BuildSkillWindow(SceneObject& window) {
  AddClosableSheet(window, {860, 860});
  // With the three parts of AddClosableSheet before it, the picture is child 3, and the name,
  // description and value follow as 4 to 6.
  kit::Image(window, "Picture", nullptr, {0, 130}, Vec2{220});
  kit::Value(window, "Name", {0, 330}, {640, 100}, kit::Dark(theme::kLargeText));
  kit::Value(window, "Description", {0, -135}, {740, 260}, kit::Dark().Wrapped());
  kit::Value(window, "Value", {0, -320}, {400, 120},
             kit::Dark(theme::kTitleText).In(theme::kGreen.Shaded(0.7f)));
}

void BuildInfoWindow(SceneObject& window) {
  constexpr Vec2 kPortraitPlace{0, 400};
  AddClosableSheet(window, {940, 1380});
  // Goes under the sheet, not the window, so that it lies behind the portrait and doesn't push the
  // window's own children along by one.
  kit::Box(window.Child(1), "Ground", kPortraitPlace, Vec2{412}, kPortraitGround);
  kit::Image(window, "Portrait", nullptr, kPortraitPlace, Vec2{400});
  kit::Value(window, "Name", {0, 116}, {800, 110}, kit::Dark(80).Name());
  kit::Value(window, "Story", {0, -190}, {800, 470}, kit::Dark().Wrapped());
  kit::Row(window, "Skills", {0, -540}, {800, 150}, 22);
}

// A hat's button is scaled up, so its parts are drawn small and already have a finger's reach.
UiButton& AddHatAction(SceneObject& card, std::string name, std::string_view term, kit::Tone tone) {
  BoxStyle style = kit::StyleOf(tone);
  style.radius = 20;
  style.border = 4;
  style.lip = 8;
  UiButton& action = kit::BareButton(card, std::move(name), {0, -74}, {174, 66});
  action.touchPadding = {12, 15};
  action.Object().Add<UiImage>(style);
  kit::Label(action.Object(), term, {0, 4}, {156, 50}, kit::Light(34));
  return action;
}

void AddHatLock(SceneObject& card, PlayerPreviewButton& button) {
  SceneObject& lock = kit::Group(card, "Locked");
  // Hiding the group hides all of the lock at once. Inside it, the unlock level and the
  // coming-soon label share a place, so they overlap unless one is hidden.
  Hide(lock);
  button.LockView = lock;
  kit::Icon(lock, "lock", {0, 20}, 64);
  button.LockUnlockLevel = kit::Value(lock, "UnlockLevel", {0, -72}, {174, 70}, kit::Dark(27).Wrapped());
  button._comingSoon = kit::Label(lock, "hats.comingSoon", {0, -72}, {174, 70}, kit::Dark(27).Wrapped());
}

void BuildHatButton(SceneObject& card, const Sounds& sounds) {
  BoxStyle style = kit::StyleOf(kit::Surface::Card);
  style.radius = 20;
  style.border = 4;
  auto& button = card.Add<PlayerPreviewButton>();
  MakeButton(card, WardrobeTemplates::kHatButtonSize, style)
      .Clicked.Wire(button, &PlayerPreviewButton::PreviewSkin);

  // The icons come at their native size, which the stand shrinks to the card.
  SceneObject& stand = kit::Group(card, "Stand", {0, 18});
  stand.SetLocalScale(0.33f);
  button._sprite = kit::Icon(stand, "hat", {}, 384);
  UiText& title = kit::Value(card, "Title", {0, 94}, {180, 36}, kit::Dark(27).Name());
  // The hat's data is read at the start event, since the builder itself sets none; the title also
  // becomes the object's name.
  card.Add<StartEvent>().StartEvents.Wire(button, [&] { title.SetText(card.name = button.Data->_title); });

  button._buy = AddHatAction(card, "Buy", "", kit::Tone::Brown);
  // The empty label made by AddHatAction is the button's first child and becomes the price,
  // narrowed and moved right to leave room for the star.
  button._priceText = button._buy->Object().Child(0).Get<UiText>();
  button._priceText->Rect().SetSize({100, 50}).SetAnchoredPosition({24, 4});
  kit::Icon(button._buy->Object(), "star", {-42, 4}, 46);
  // Wired ahead of the purchase, so that the hat is on show before BuySkin deals with it.
  button._buy->Clicked.Wire(button, &PlayerPreviewButton::PreviewSkin);
  button._buy->Clicked.Wire(button, &PlayerPreviewButton::BuySkin);
  button._equip = AddHatAction(card, "Wear", "hats.wear", kit::Tone::Gold);
  button._equip->Clicked.Wire(button, &PlayerPreviewButton::PreviewSkin);
  button._equip->Clicked.Wire(button, &PlayerPreviewButton::EquipSkin);
  button._Confirm = AddHatAction(card, "Confirm", "hats.confirm", kit::Tone::Green);
  Hide(button._Confirm->Object());
  // Keeps a purchase left unconfirmed from still waiting for its second press when the card is
  // shown again.
  card.Add<OnDisableEvent>().OnDisableEvents.Wire(button._Confirm->Object(), &SceneObject::SetActive, false);
  button._selection = kit::Icon(card, "tick", {0, -74}, 68).Object();
  Hide(button._selection);
  AddHatLock(card, button);

  button._BuyButtonSound = sounds.wheelTick;
  button._ConfirmButtonSound = sounds.purchase;
  button._EquipButtonSound = sounds.equip;
}

}  // namespace

WardrobeTemplates::WardrobeTemplates(const Catalog& catalog)
    : characterButton(CreateTemplate("CharacterButton", BuildCharacterButton)),
      pip(CreateTemplate("Pip", BuildPip)),
      deadEyeBadge(CreateBadge("DeadEyeSkill", "dead-eye")),
      damageBadge(CreateBadge("DamageSkill", "explosion")),
      healthBadge(CreateBadge("HealthSkill", "heart")),
      reloadBadge(CreateBadge("ReloadSkill", "reload")),
      skillWindow(CreateTemplate("SkillWindow", BuildSkillWindow)),
      infoWindow(CreateTemplate("InfoWindow", BuildInfoWindow)),
      hatButton(CreateTemplate("HatButton", [&sounds = catalog.Get<Sounds>()](SceneObject& card) {
        // Keeps a reference to the catalog's sounds, so these have to outlive the template.
        BuildHatButton(card, sounds);
      })) {}
