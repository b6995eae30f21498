#include "content/screens/AdCard.h"

#include "content/ui/Kit.h"
#include "platform/services/AdService.h"
#include "platform/text/Translations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPart.h"

namespace {

constexpr int kAboveEveryLayer = 100;

// Keeps the card and the banner in step with the service. The card is what a player sees where a phone
// would show an advertisement, so it says what kind of ad stands there and nothing of where the game asked
// for it: the placement goes only to the service's log.
class AdDisplay : public Component {
 public:
  Ref<SceneObject> card, banner, play;
  Ref<UiText> title, hint;
  Ref<UiImage> progress;

 private:
  void OnWake() override {
    Object().KeepAcrossScenes();
    AdService::Get().UseCard(*this);
    AdService::Get().CardChanged.Add(*this, &AdDisplay::ShowCard);
  }

  void OnFrame() override {
    const AdService& ads = AdService::Get();
    banner->SetActive(ads.IsBannerShown());
    if (const AdService::Ad* ad = ads.AdOnCard())
      progress->SetFillAmount(ad->secondsShown / AdService::kAdSeconds);
  }

  void ShowCard() {
    const AdService::Ad* ad = AdService::Get().AdOnCard();
    card->SetActive(ad != nullptr);
    if (!ad) return;
    title->SetText(Translations::Of(ad->isVideo ? "ad.video" : "ad.interstitial"));
    hint->SetText(Translations::Of(ad->isVideo ? "ad.videoHint" : "ad.interstitialHint"));
    play->SetActive(ad->isVideo);
    progress->SetFillAmount(0);
  }
};

// A frontier sunset in a frame, where the advertisement's picture would be.
SceneObject& AddPicture(SceneObject& sheet, Vec2 position, Vec2 size) {
  SceneObject& frame = kit::Box(sheet, "Picture", position, size + 28.f,
                                {theme::kTimber, theme::kDarkLeather, 26, 6, theme::kDarkLeather})
                           .Object();
  SceneObject& window = kit::Group(frame, "Window", {}, size);
  window.Add<UiMask>();
  // The picture is as tall as the screen it was drawn for; its horizon lies a little below the middle.
  const float scale = size.x / 1080;
  kit::Image(window, "Sunset", Sprite::Named("title-sunset"), {0, -60 * scale}, Vec2{1080, 2400} * scale);
  return frame;
}

// Nothing here is tweened, since game time stands still under an ad.
void AddCard(AdDisplay& display) {
  SceneObject& card = kit::Screen(display.Object(), "AdCard");
  kit::Dimmer(card, 0.94f);
  SceneObject& sheet = kit::Panel(card, "Sheet", {0, -20}, {900, 1060}, kit::Surface::Leather).Object();
  kit::Panel(sheet, "Page", {0, -18}, {840, 984}, kit::Surface::Parchment);
  display.title = kit::Banner(sheet, "ad.interstitial", {0, 470}, 700);

  const Vec2 picture{700, 420};
  SceneObject& frame = AddPicture(sheet, {0, 150}, picture);
  SceneObject& play = kit::Icon(frame, "play", {0, 100}, 170).Object();
  display.play = play;
  kit::Label(sheet, "ad.standIn", {0, -140}, {720, 70}, kit::Dark(theme::kBodyText).In(theme::kTimber));

  kit::Box(sheet, "Track", {0, -250}, {724, 62}, kit::StyleOf(kit::Surface::Leather));
  display.progress = kit::Bar(sheet, "Progress", {0, -250}, {700, 40}, theme::kGold);
  display.hint = kit::Value(sheet, "Hint", {0, -360}, {740, 70}, kit::Dark(theme::kBodyText - 6));
  kit::CloseButton(sheet, {420, 490}).Clicked.Wire(AdService::Get(), &AdService::CloseAd);
  card.SetActive(false);
  display.card = card;
}

}  // namespace

void AddAdCard() {
  SceneObject& canvas = CreateObject("Ads").Add<Canvas>(kAboveEveryLayer).Object();
  auto& display = canvas.Add<AdDisplay>();
  display.banner = kit::Panel(canvas, "AdBanner", {0, -1150}, {800, 90}, kit::Surface::Plate).Object();
  kit::Label(*display.banner, "ad.interstitial", {}, {700, 70}, kit::Light(theme::kSmallText));
  display.banner->SetActive(false);
  AddCard(display);
}
