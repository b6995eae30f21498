#include "content/screens/BossDefeat.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Rewards.h"
#include "core/flow/MenuController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr Vec2 kKeyPlace{0, -330};
constexpr float kKeySize = 220;

// Children 1 and 3 are the key's parts, which the rules remove when bosses carry no keys. The rules set the
// flight up, and the window starts it.
void BuildBossDefeat(SceneObject& window) {
  window.Add<UiRect>(Vec2{1000, 900});
  kit::Rays(window, {0, 200}, 1100);
  kit::Rays(window, kKeyPlace, 520).color = theme::kCream;

  SceneObject& title = kit::Group(window, "Title");
  kit::PopIn(title);
  kit::Icon(title, "boss", {0, 240}, 380);
  kit::Banner(title, "boss.defeated", {0, -30}, 860);
  kit::Confetti(title, {0, 100});

  UIAnimation& flight = kit::Flight(window, "key", kKeyPlace);
  flight.Object().Get<UiRect>().SetSize(Vec2{kKeySize});
  auto& emptySlot = flight.Object().Add<UiImage>(Sprite::Named("key"));
  flight.Radius = 0;
  flight.FirstMoveSpeed = 1.6f;
  flight._scale = 2.4f;
  flight.Object().Add<StartEvent>().StartEvents.Wire(flight, [&flight] {
    if (flight.TargetPointToGo) flight.CreateImage();
  });
  flight.CompletedByOnBy.Wire(emptySlot, &UiImage::SetEnabled, false);
  flight.CompletedByOnBy.Wire(window.Child(1), &SceneObject::SetActive, false);

  // The key counter needs the top of the screen.
  window.Add<StartEvent>().StartEvents.Wire(window,
                                            [] { GetInScene<MenuController>().InGame->SetActive(false); });
}

struct BossDefeatTemplate {
  explicit BossDefeatTemplate(const Catalog&) {}

  Ref<ObjectTemplate> window = CreateTemplate("BossDefeat", BuildBossDefeat);
};

}  // namespace

void AddBossDefeat(const SceneFrame& frame) {
  auto& windows = frame.Manager<UiWindowManager>();
  windows.BossDefeatWindow = frame.catalog.Get<BossDefeatTemplate>().window;
  windows.BossWinScreenPosY = -440;
}
