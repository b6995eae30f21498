#include "content/screens/AdCard.h"

#include "content/ui/Kit.h"
#include "platform/services/AdService.h"
#include "platform/text/Translations.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr int kAboveEveryLayer = 100;

// Keeps the card and the banner in step with the service.
class AdDisplay : public Component {
 public:
  Ref<SceneObject> card, banner;
  Ref<UiText> title, placement, hint;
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
    placement->SetText(ad->placement);
    progress->SetFillAmount(0);
  }
};

// Nothing here is tweened, since game time stands still under an ad.
void AddCard(AdDisplay& display) {
  SceneObject& card = kit::Screen(display.Object(), "AdCard");
  kit::Dimmer(card, 0.94f);
  SceneObject& sheet = kit::Panel(card, "Sheet", {}, {900, 980}, kit::Surface::Leather).Object();
  display.title = kit::Value(sheet, "Title", {0, 370}, {640, 110}, kit::Light(theme::kLargeText));
  kit::Icon(sheet, "video", {0, 110}, 320);
  display.placement = kit::Value(sheet, "Placement", {0, -130}, {820, 70}, kit::Light().In(theme::kGold));
  display.progress = kit::Bar(sheet, "Progress", {0, -260}, {720, 56}, theme::kBlue);
  display.hint = kit::Value(sheet, "Hint", {0, -375}, {820, 70}, kit::Light(theme::kSmallText + 4));
  kit::CloseButton(sheet, {410, 450}).Clicked.Wire(AdService::Get(), &AdService::CloseAd);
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
