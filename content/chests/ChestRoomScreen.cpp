/*
 * Builds the templates of the chest room: a chest, the window for the best prize, and the room
 * that uses both. The room's builder creates a ChestRoom component and fills its fields with
 * catalog assets and with the widgets it lays out, while clicks are wired back to the component's
 * methods. Widgets that wait for a later moment start inactive, and some activations switch off
 * the widget they replace. The scene's counters are raised when a room is enabled, not when its
 * template is made.
 */
#include "content/chests/ChestRoomScreen.h"

#include "content/Catalog.h"
#include "content/boosters/Boosters.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/tables/Currencies.h"
#include "content/ui/Rewards.h"
#include "content/weapons/Armory.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/boosters/BoosterButtonCreater.h"
#include "meta/chests/ChestRoom.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layouts.h"
#include "toolkit/events/StepRelays.h"

namespace {

// Three columns of 290 with two gaps of 20 make 910, the side of the grid in BuildRoom, so change
// these numbers together.
constexpr Vec2 kChestSize{290, 290};
constexpr float kKeySpacing = 140;

// The tag comes back hidden, for its user to show. AddBestPrize fetches the text as child 0, so
// the label has to stay the tag's first child.
SceneObject& AddFactorTag(SceneObject& parent, std::string name, Vec2 position) {
  const BoxStyle style{
      .color = theme::kRed, .radius = BoxStyle::kRound, .border = 5, .borderColor = theme::kDarkLeather};
  SceneObject& tag = kit::Box(parent, std::move(name), position, {130, 72}, style).Object();
  kit::Value(tag, "Factor", {0, 2}, {110, 60}, kit::Light(46));
  tag.SetActive(false);
  return tag;
}

void BuildChest(SceneObject& chest) {
  chest.Add<UiRect>(kChestSize);
  chest.Add<UiImage>(kit::StyleOf(kit::Surface::Inset));
  // A white disabled tint keeps the chest in full colour while its button cannot be pressed.
  chest.Add<UiButton>().disabledTint = kWhite;
  chest.Add<TweenPlayer>([](SceneObject& it) { return tween::PunchScale(it, Vec3{0.2f}, 0.4f); });

  SceneObject& lid = kit::Icon(chest, "chest-closed", {}, 230).Object();
  kit::PopIn(lid);
  SceneObject& content = kit::Screen(chest, "Content");
  kit::Icon(content, "glow", {}, 280);
  kit::Image(content, "Prize", nullptr, {0, 26}, {170, 170});
  kit::Value(content, "Amount", {0, -88}, {240, 70}, kit::Light(56));
  content.SetActive(false);
  // Showing the content is enough to open the chest: its activation hides the lid, so the two are
  // not seen together.
  content.Add<OnEnableEvent>().OnEnableEvents.Wire(lid, &SceneObject::SetActive, false);
  AddFactorTag(chest, "Multiplier", {86, 112});
  // The chest already carries a TweenPlayer for its punch, so the refusal shake gets one on a
  // child of its own. It turns the lid and not the whole chest, and so can be seen only while the
  // lid is still there.
  kit::Group(chest, "Refusal").Add<TweenPlayer>([&lid](SceneObject&) {
    return tween::PunchRotation(lid, {0, 0, 14}, 0.4f);
  });
  kit::Flight(chest, "money");
}

void BuildPrizeWindow(SceneObject& window) {
  kit::Dimmer(kit::AsScreen(window), 0.85f);
  SceneObject& stage = kit::Group(window, "Stage", {0, 160});
  kit::Rays(stage, {}, 1200);
  SceneObject& stand = kit::Group(stage, "Stand");
  kit::Image(stand, "Prize", nullptr, {}, {560, 560});
  kit::PopIn(stand);
  kit::Banner(window, "chests.jackpot", {0, 720});
  kit::Button(window, "Close", "chests.take", {0, -560}, kit::Tone::Green, {600, 200})
      .Clicked.Wire(window, &SceneObject::SetActive, false);
  kit::Value(window, "Amount", {0, -250}, {700, 160}, kit::Light(130).In(theme::kGold));
  // Placed at {0, 160} like the stage, so that the money sets out from the prize's picture. If the
  // stage moves, this has to move with it.
  kit::Flight(window, "money", {0, 160});
  kit::Confetti(window, {0, 300});
}

void AddBestPrize(ChestRoom& room) {
  SceneObject& card =
      kit::Panel(room.Object(), "BestPrize", {0, 670}, {620, 280}, kit::Surface::Card).Object();
  kit::Label(card, "chests.best", {140, 40}, {280, 150}, kit::Dark(56).Wrapped());
  kit::Rays(card, {-140, 4}, 270);
  room.bestRewardImage = kit::Image(card, "Picture", nullptr, {-140, 4}, {230, 230});
  room.bestRewardImage->SetEnabled(false);  // until the prize is chosen
  room.bestRewardAmountText =
      kit::Value(card, "Amount", {140, -70}, {260, 80}, kit::Light(64).In(theme::kGold));
  // The room gets the tag twice: as the object to show, and through child 0 as the text to fill
  // in.
  room.itemMultipliarImage = AddFactorTag(card, "Multiplier", {270, 120});
  room.itemMultipliarText = room.itemMultipliarImage->Child(0).Get<UiText>();
}

// Lays out three places, at x = -140, 0 and 140, each with a dark shadow made before the key that
// covers it. When a key is hidden, its shadow still marks the place.
void AddKeys(ChestRoom& room) {
  SceneObject& ring = kit::Panel(room.Object(), "Keys", {0, -620}, {940, 160}, kit::Surface::Plate).Object();
  for (const float place : {-1.f, 0.f, 1.f}) {
    UiImage& shadow = kit::Icon(ring, "key", {place * kKeySpacing, 0}, 120);
    shadow.color = kBlack.WithAlpha(0.45f);
    // The middle shadow is not listed, though its key is, so the two lists do not share indexes:
    // the right-hand key is number 2 and its shadow number 1.
    if (place != 0) room.RemainingKeyShadowsImage.emplace_back(shadow.Object());
    room.RemainingKeysImage.emplace_back(kit::Icon(ring, "key", {place * kKeySpacing, 0}, 120).Object());
  }
  kit::Icon(ring, "key", {330, 0}, 64);
  room.totalKeysText = kit::Value(ring, "Total", {405, 0}, {80, 70}, kit::Light().Left());
}

void AddButtons(ChestRoom& room) {
  SceneObject& root = room.Object();
  UiButton& video = kit::VideoButton(root, "MoreKeys", "chests.moreKeys", {0, -830}, {660, 180});
  kit::Icon(video.Object(), "key", {300, 84}, 84);
  // These two keys are handed to the room, which can show or hide them; the one at 300 is not, and
  // stays on the button.
  for (const float x : {200.f, 250.f})
    room.SuggestKeyImage.emplace_back(kit::Icon(video.Object(), "key", {x, 84}, 84).Object());
  kit::OfferVideo(video, "");
  video.Clicked.Wire(room, &ChestRoom::TryRV);
  room.RVButton = video.Object();
  room.RVButton->SetActive(false);

  // The window manager has this one go on.
  room.NoThanksButton =
      kit::Button(root, "NoThanks", "No Thanks", {0, -1040}, kit::Tone::Brown, {480, 150}).Object();

  SceneObject& stocks = root.AddChild("BoosterStocks");
  // Nothing here activates this object again; it only holds the component and its list of
  // boosters.
  stocks.SetActive(false);
  stocks.Add<BoosterButtonCreater>()._BoosterDataList = Service<Catalog>().Get<Boosters>().list;

  // Leave occupies the same spot as the video button, {0, -830}, and both start hidden, so the two
  // should not be shown together. Showing Leave also puts away the No Thanks button.
  UiButton& leave = kit::Button(root, "Leave", "chests.leave", {0, -830}, kit::Tone::Green, {600, 180});
  leave.Clicked.Wire(room, &ChestRoom::NoThanksButtonFunc);
  room.CloseButton = leave.Object();
  room.CloseButton->SetActive(false);
  room.CloseButton->Add<OnEnableEvent>().OnEnableEvents.Wire(*room.NoThanksButton, &SceneObject::SetActive,
                                                             false);
}

// The prizes fly to the counters, which therefore come out over the room.
void RaiseCounters() {
  const auto& windows = GetInScene<UiWindowManager>();
  // The order belongs to the canvas above the score group, so whatever else lies on that canvas
  // rises with the counters.
  windows.UIScoreGroupRoot->FindInParents<Canvas>()->sortOrder = static_cast<int>(UiLayer::Top);
  GetInScene<MoneyController>().ActivateShopScores();
}

void GiveAssets(ChestRoom& room, const Catalog& catalog) {
  const auto& currencies = catalog.Get<Currencies>();
  room.Keys = currencies.keys;
  room.Money = currencies.money;
  room.Star = currencies.stars;
  room.Hammer = currencies.hammers;
  room.cashRewardImage = kit::FlyingIcon("money");
  room.starRewardImage = kit::FlyingIcon("star");
  room.hammerRewardImage = kit::FlyingIcon("hammer");
  // OfKind throws when no name contains the word, so renaming the "Multi" or "Heal" row in the
  // booster table stops the room from being built.
  room.DeadEye = catalog.Get<Boosters>().OfKind("Multi");
  room.Heal = catalog.Get<Boosters>().OfKind("Heal");
  room.weaponDataCenter = catalog.Get<Armory>().weapons;
  const auto& sounds = catalog.Get<Sounds>();
  room.bestRewardAuido = sounds.unlock;
  room.normalRewardAuido = sounds.chest;
  room.chestOpenDeniedAudio = sounds.refusal;
}

void BuildRoom(SceneObject& root, const Catalog& catalog) {
  auto& room = kit::AsScreen(root).Add<ChestRoom>();
  GiveAssets(room, catalog);
  room.ChestPrefab = catalog.Get<ChestRoomScreen>().chest;
  room.PrizeWindow = catalog.Get<ChestRoomScreen>().prizeWindow;
  room.itemMultipliarsList = {1, 1, 1, 1, 1};
  // Wired rather than called, because the counters and the window manager are looked up in the
  // scene, which has to be there by then.
  room.OnEnableEvent.Wire(room, RaiseCounters);

  kit::Backdrop(root);
  kit::Banner(root, "chests.title", {0, 930}, 820);
  AddBestPrize(room);
  SceneObject& sheet = kit::Panel(root, "Chests", {0, -10}, {1000, 1010}).Object();
  room.ChestPrefabRoot =
      kit::Group(sheet, "Grid", {0, 4}, {910, 910}).Add<GridLayout>(3, kChestSize, Vec2{20}).Object();
  AddKeys(room);
  AddButtons(room);
}

}  // namespace

// The room's lambda keeps a reference to the catalog, which must therefore outlive the template.
// BuildRoom also asks the catalog for this very section, so the lambda may run only once the
// section is complete.
ChestRoomScreen::ChestRoomScreen(const Catalog& catalog)
    : chest(CreateTemplate("Chest", BuildChest)),
      prizeWindow(CreateTemplate("BestPrizeWindow", BuildPrizeWindow)),
      room(CreateTemplate("ChestRoom", [&catalog](SceneObject& root) { BuildRoom(root, catalog); })) {}
