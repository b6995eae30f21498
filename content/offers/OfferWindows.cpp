// The rules reach these windows' parts by child index, so the order of the calls matters throughout.
#include "content/offers/OfferWindows.h"

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Rewards.h"
#include "content/weapons/GunStudio.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/events/StepRelays.h"

namespace {

using namespace theme;

// Claim and Continue share this spot; Continue starts hidden, to take the place of the claim
// button afterwards.
constexpr Vec2 kMainButtonPlace{0, -660}, kMainButtonSize{600, 200};
constexpr Vec2 kTitlePlace{0, 880};

// Plays whenever the object is enabled, so the choice of object decides the moment: the gun offer
// passes its claimed screen, the character window passes itself.
void ChimeWhenShown(SceneObject& object) {
  object.Add<OnEnableEvent>().OnEnableEvents.Wire(*Service<Catalog>().Get<Sounds>().unlock,
                                                  &SimpleAudioEvent::Play, nullptr);
}

// The backdrop, claim, decline, the prize, the title before the claim and after it, and continue. Returns the
// empty prize.
SceneObject& BuildOffer(SceneObject& window, std::string_view titleTerm) {
  // Each call here adds one direct child of the window, which fixes the indexes: backdrop 0, claim
  // 1, decline 2, prize 3, title 4, claimed screen 5, continue 6. BuildGunOffer relies on the
  // title being 4. Anything new must go inside one of these or after the last.
  kit::Backdrop(kit::AsScreen(window));
  kit::VideoButton(window, "Claim", "gift.claim", kMainButtonPlace, kMainButtonSize).Object().Add<Shine>();
  kit::Button(window, "NoThanks", "No Thanks", {0, -880}, kit::Tone::Brown, {480, 150});
  // Callers put their contents in here, so the window's own indexes stay the same whatever the
  // prize is.
  SceneObject& prize = kit::Group(window, "Prize");
  kit::PopIn(prize);
  kit::Banner(window, titleTerm, kTitlePlace, 840);

  SceneObject& claimed = kit::Screen(window, "Claimed");
  claimed.SetActive(false);
  kit::Banner(claimed, "offer.yours", kTitlePlace, 840);
  kit::Confetti(claimed, {0, 400});
  kit::Button(window, "Continue", "offer.continue", kMainButtonPlace, kit::Tone::Green, kMainButtonSize)
      .Object()
      .SetActive(false);
  return prize;
}

// The stats are those of the gun in his hand, with what the prize would change; the words say so, and what
// becomes of that gun. The rules fill in its name for "{Gun}".
void BuildGunOffer(SceneObject& window) {
  SceneObject& prize = BuildOffer(window, "offer.freeGun");
  // The name must match the one given in BuildOffer, as the result is dereferenced at once.
  SceneObject& claimed = *window.FindNamed("Claimed");
  ChimeWhenShown(claimed);
  // The rays and the picture share a centre; the rays come first because later siblings are drawn
  // on top.
  kit::Rays(prize, {0, 360}, 900);
  AddGunPicture(prize, {0, 360}, 0.9f);
  SceneObject& panel = kit::Panel(prize, "Panel", {0, -215}, {860, 590}, kit::Surface::Leather).Object();
  kit::Label(panel, "offer.against", {0, 165}, {780, 60}, kit::Light(40).In(kOldParchment));
  // Needs a WeaponPreview in the scene, which is why AddOfferWindows switches this offer on by
  // UnlockController's reference to one.
  AddGunStats(panel, GetInScene<WeaponPreview>(), {0, -15}, 740);
  kit::Label(prize, "offer.level", {-60, 20}, {160, 70}, kit::Light(54).Right());
  kit::Value(prize, "Level", {100, 22}, {130, 80}, kit::Light(66).In(kGold).Left());
  kit::Value(prize, "Name", {0, 700}, {980, 100}, kit::Light(80).Name());

  // Under the title before the claim, and under the one after it, so that each goes with its own.
  const auto addOutcome = [](SceneObject& parent, std::string_view term, Vec2 place) {
    kit::Label(parent, term, place, {780, 100}, kit::Light(38).Wrapped());
  };
  SceneObject& invitation = window.Child(4);
  // A label's place is relative to its parent. With the title at {0, 880}, {0, -440} becomes {0,
  // -1320} within it, which lands at -440 in the window, the same height as on the claimed screen.
  addOutcome(invitation, "offer.inPlaceOf", Vec2{0, -440} - Vec2{invitation.LocalPosition()});
  addOutcome(claimed, "offer.inHand", {0, -440});
}

void BuildUpgradePack(SceneObject& window) {
  SceneObject& prize = BuildOffer(window, "offer.pack");
  kit::Rays(prize, {0, 300}, 960);
  kit::Icon(prize, "money-bag", {0, 350}, 480);
  kit::Icon(prize, "money-pile", {-230, 150}, 320);
  kit::Icon(prize, "pistol", {230, 150}, 300);
  kit::Pulse(kit::Icon(prize, "upgrade", {340, 330}, 150).Object(), 0.15f);
  kit::Label(prize, "offer.packHint", {0, -390}, {860, 140}, kit::Light(52).Wrapped());
  // Made before the coin icon and the amount, which are drawn on it.
  kit::Panel(prize, "Plate", {0, -190}, {700, 190}, kit::Surface::Leather);
  kit::Icon(prize, "money", {-240, -190}, 150);
  kit::Flight(prize, "money", {0, 300}).SpawnNumber = 12;
  kit::Value(prize, "Amount", {70, -186}, {460, 150}, kit::Light(120).In(kGold));
}

void BuildCharacterUnlock(SceneObject& window) {
  kit::Dimmer(kit::AsScreen(window), 0.85f);
  ChimeWhenShown(window);
  SceneObject& sheet = kit::Panel(window, "Sheet", {}, {860, 1180}).Object();
  kit::PopIn(sheet);
  kit::Rays(kit::Box(sheet, "Frame", {0, 170}, {600, 600}, {Color::Hex(0xB5693A), kTimber, 28}).Object(), {},
            590);
  // Built without a sprite, as the name below is without text: the template does not know the
  // character.
  kit::Image(sheet, "Portrait", nullptr, {0, 130}, {520, 520});
  kit::Banner(sheet, "offer.newHero", {0, 590}, 700);
  kit::Confetti(sheet, {0, 400});
  // Destroys this copy instead of hiding it, so the next character needs a fresh one from the
  // template. The window can be captured by reference because the button goes when it does.
  kit::Button(sheet, "Close", "offer.continue", {0, -440}).Clicked.Wire(window, [&window] {
    Destroy(window);
  });
  SceneObject& plate = kit::Panel(sheet, "NamePlate", {0, -238}, {740, 140}, kit::Surface::Leather).Object();
  kit::Icon(plate, "sheriff", {-295, 0}, 104);
  kit::Value(plate, "Name", {50, 3}, {570, 100}, kit::Light(64).Name());
}

struct OfferTemplates {
  explicit OfferTemplates(const Catalog&) {}

  Ref<ObjectTemplate> gun = CreateTemplate("GunOffer", BuildGunOffer);
  Ref<ObjectTemplate> pack = CreateTemplate("PackOffer", BuildUpgradePack);
  Ref<ObjectTemplate> character = CreateTemplate("CharacterUnlock", BuildCharacterUnlock);
};

}  // namespace

void AddOfferWindows(const SceneFrame& frame) {
  const auto& templates = frame.catalog.Get<OfferTemplates>();
  auto& windows = frame.Manager<UiWindowManager>();
  windows.GunOfferWindow = templates.gun;
  // Read once, here, so UnlockController must have its _WeaponPreview before this call; without
  // one the gun offer is set inactive.
  windows.GunOfferWindowActive = static_cast<bool>(frame.Manager<UnlockController>()._WeaponPreview);
  windows.GunUpgradePackOfferWindow = templates.pack;
  windows.GunUpgradePackOfferWindowActive = true;
  windows.CharacterUnlockWindow = templates.character;
  windows._successSound = frame.catalog.Get<Sounds>().unlock;
  windows._moneyTransferSound = frame.catalog.Get<Sounds>().coins;
}
