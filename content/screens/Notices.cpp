#include "content/screens/Notices.h"

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/events/TimedRelays.h"

namespace {

constexpr Vec2 kPlace{0, 420};
constexpr Vec2 kSize{940, 190};
constexpr float kNoticeSeconds = 2;

SceneObject& AddPlate(SceneObject& parent, std::string name, Vec2 position) {
  UiImage& plate = kit::Panel(parent, std::move(name), position, kSize, kit::Surface::Leather);
  plate.touchTarget = false;
  kit::PopIn(plate.Object());
  return plate.Object();
}

SceneObject& AddHiddenPlate(const SceneFrame& frame, std::string_view term, std::string_view icon,
                            Vec2 position) {
  SceneObject& plate = AddPlate(frame.Layer(UiLayer::Top), std::string(term), position);
  kit::Icon(plate, icon, {-370, 0}, 120);
  kit::Label(plate, term, {65, 2}, {720, 160}, kit::Light(56).Wrapped());
  plate.SetActive(false);
  return plate;
}

// The message is child 0 of child 0.
void BuildToast(SceneObject& toast) {
  SceneObject& plate = AddPlate(kit::AsScreen(toast), "Plate", kPlace);
  kit::Value(plate, "Message", {0, 2}, kSize - Vec2{70, 30}, kit::Light(56).Wrapped());
}

struct ToastTemplate {
  explicit ToastTemplate(const Catalog&) {}

  Ref<ObjectTemplate> toast = CreateTemplate("Toast", BuildToast);
};

}  // namespace

SceneObject& AddNotice(const SceneFrame& frame, std::string_view term, std::string_view icon) {
  SceneObject& notice = AddHiddenPlate(frame, term, icon, kPlace);
  auto& timer = notice.Add<WaitAndRaiseEvent>();
  timer.WaitTime = kNoticeSeconds;
  timer.OnRaiseEvents.Wire(notice, &SceneObject::SetActive, false);

  Event<>& shown = notice.Add<OnEnableEvent>().OnEnableEvents;
  shown.Wire(timer, &WaitAndRaiseEvent::WaitAndRaise);
  shown.Wire(*frame.catalog.Get<Sounds>().refusal, &SimpleAudioEvent::Play, nullptr);
  // Over the windows that were opened since the scene was built.
  shown.Wire(notice, [&notice] { notice.SetSiblingIndex(notice.Parent()->ChildCount()); });
  return notice;
}

void AddToastAndNetworkWarning(const SceneFrame& frame) {
  auto& windows = frame.Manager<UiWindowManager>();
  windows.MessageWindow = frame.catalog.Get<ToastTemplate>().toast;
  windows.WifiWarningWindow = AddHiddenPlate(frame, "notice.offline", "no-network", {0, -260});
}
