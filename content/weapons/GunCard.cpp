/*
 * Builds one card of the gun shop and gives UnlockButton the parts that it works with. The place
 * at the bottom is shared: the equip, buy and confirm buttons, two texts and the word of OwnedWord
 * all sit there, and what is seen depends on what is switched on and what covers what. AddLevel
 * runs before AddActions for that reason, so that the buttons lie over the word.
 */
#include "content/weapons/GunCard.h"

#include <utility>

#include "content/Catalog.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "loadout/weapons/UnlockButton.h"
#include "platform/text/Translations.h"

namespace {

using namespace theme;

constexpr Vec2 kActionPlace{0, -140};
constexpr Vec2 kActionSize{284, 104};

// The word that shows where neither the buy nor the equip button covers it: the gun is in hand, or it is
// owned but may not be taken up before its level.
class OwnedWord : public Component {
 public:
  Ref<UnlockButton> card;
  Ref<UiText> text;

 private:
  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override {
    // Without weapon data the gun counts as not in hand.
    const bool held = card->weaponData && card->weaponData->Selected;
    // The exchange stores the new state even when this returns early. The test for empty text lets
    // the first run through for a gun that isn't in hand, as _held starts out false too.
    if (std::exchange(_held, held) == held && !text->Text().empty()) return;
    text->SetText(Translations::Of(held ? "guns.equipped" : "guns.owned"));
    text->color = held ? kGreen.Shaded(0.7f) : kTimber;
  }

  bool _held = false;
};

// Also holds the word of OwnedWord.
void AddLevel(SceneObject& card, UnlockButton& button) {
  // Plate and word hang under one object, so switching _LevelNumbersParent off hides both.
  SceneObject& level = kit::Screen(card, "Level");
  SceneObject& plate = kit::Panel(level, "Plate", {0, 160}, {210, 60}, kit::Surface::Plate).Object();
  kit::Label(plate, "guns.level", {-42, 2}, {84, 50}, kit::Light(kSmallText));
  button._levelText = kit::Value(plate, "Number", {46, 2}, {84, 50}, kit::Light(42).In(kGold));
  auto& word = level.Add<OwnedWord>();
  word.card = button;
  word.text = kit::Value(level, "Word", kActionPlace, {240, 64}, kit::Dark(46));
  button._LevelNumbersParent = level;
}

void AddActions(SceneObject& card, UnlockButton& button) {
  button.UseButton =
      kit::Button(card, "Equip", "guns.equip", kActionPlace, kit::Tone::Brown, kActionSize).Object();
  button.BuyButton =
      kit::ButtonWithIcon(card, "Buy", "", "star", kActionPlace, kit::Tone::Green, kActionSize).Object();
  // Relies on the text being the first child of a button with an icon.
  button._PriceText = button.BuyButton->Child(0).Get<UiText>();
  button._PriceText->format.size = 56;
  button.ConfirmButton =
      kit::Button(card, "Confirm", "guns.confirm", kActionPlace, kit::Tone::Gold, kActionSize);
  kit::PopIn(button.ConfirmButton->Object());
  button._ComingSoonText =
      kit::Label(card, "guns.comingSoon", kActionPlace, kActionSize, kit::Dark(40).Wrapped());
  button._unlockLevelText =
      kit::Value(card, "UnlockLevel", kActionPlace, kActionSize, kit::Dark(40).Wrapped());
  // Everything but the equip button starts hidden, as they all share one place.
  for (SceneObject* part : {button.BuyButton.Get(), &button.ConfirmButton->Object(),
                            &button._ComingSoonText->Object(), &button._unlockLevelText->Object()}) {
    part->SetActive(false);
  }
  // Whoever reaches for a gun's button wants to see that gun.
  for (const Ref<SceneObject>& action : {button.UseButton, button.BuyButton}) {
    action->Get<UiButton>().Clicked.Wire(button, &UnlockButton::PreviewWeapon);
  }
}

}  // namespace

void BuildGunCard(SceneObject& card) {
  // The signature has room for the card alone, so the sounds come from the catalog service, which
  // must be there before the first card is built.
  const auto& sounds = Service<Catalog>().Get<Sounds>();
  card.Add<UiRect>(kGunCardSize);
  card.Add<UiImage>(kit::StyleOf(kit::Surface::Card));
  auto& press = card.Add<UiButton>();
  press.disabledTint = {0.8f, 0.76f, 0.7f, 1};
  press.Clicked.Wire(*sounds.button, &SimpleAudioEvent::Play, nullptr);

  auto& button = card.Add<UnlockButton>();
  const Color rim = Color::Hex(0xC9A66B);
  // The fill is fully transparent, so that the frame rings the card without covering it.
  button.SelectedImage =
      kit::Box(card, "Frame", {}, kGunCardSize,
               {.color = rim.WithAlpha(0), .radius = 30, .border = 12, .borderColor = rim});
  button.weaponImage = kit::Image(card, "Picture", nullptr, {0, 22}, {320, 192});
  button.weaponImage->Object().SetLocalScale(0.94f);
  AddLevel(card, button);
  AddActions(card, button);

  button._EquipButtonSound = sounds.window;
  button._ConfirmButtonSound = sounds.equip;
  button._MoneyButtonSound = sounds.purchase;
  button.FailSound = sounds.refusal;
}
