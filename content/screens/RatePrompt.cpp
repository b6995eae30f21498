/*
 * Builds the hidden window that asks for a rating and hands it to RateMyApp, together with the
 * store address and the counter of wins. The second win screen's event runs the check, and both
 * buttons report to the same manager. Nothing here decides when the window shows.
 */
#include "content/screens/RatePrompt.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/tables/Addresses.h"
#include "content/ui/Kit.h"
#include "core/developer/RateMyApp.h"

namespace {

struct RateCounter {
  explicit RateCounter(const Catalog&) {}

  Ref<KRVIntVariables> wins = CreateAsset<KRVIntVariables>("RateCount");
};

}  // namespace

void AddRatePrompt(const SceneFrame& frame) {
  SceneObject& window = kit::Screen(frame.Layer(UiLayer::Top), "RatePrompt");
  window.SetActive(false);
  auto& prompt = frame.Manager<RateMyApp>();
  prompt.RateScreen = window;
  prompt.storeAddress = frame.catalog.Get<Addresses>().storePage;
  prompt.RateCount = frame.catalog.Get<RateCounter>().wins;
  frame.Manager<Moments>().secondWinScreen.Wire(prompt, &RateMyApp::RateScreenCheck);

  SceneObject& sheet = kit::Window(window, "rate.title", {920, 960}).sheet;
  SceneObject& stars = kit::Row(sheet, "Stars", {0, 270}, {800, 140}, 14);
  for (int star = 0; star < 5; ++star) kit::Icon(stars, "star", {}, 140);
  kit::Label(sheet, "rate.text", {0, 80}, {780, 200}, kit::Dark().Wrapped());

  UiButton& rate = kit::Button(sheet, "Rate", "rate.yes", {0, -140});
  rate.Clicked.Wire(prompt, &RateMyApp::OnRateButtonClick);
  // Yes needs this second listener, because it also hides the window itself; the no button is
  // wired to the manager alone.
  rate.Clicked.Wire(window, &SceneObject::SetActive, false);
  kit::Button(sheet, "Close", "rate.no", {0, -330}, kit::Tone::Brown, {520, 144})
      .Clicked.Wire(prompt, &RateMyApp::OnRateScreenCloseButtonClick);
}
