#include "content/screens/Notices.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/events/TimedRelays.h"

namespace {

constexpr Vec2 kSize{940, 190};
constexpr float kNoticeSeconds = 2;
// High on the screen, clear of the sights and of the dead-eye count above them, one under the other.
constexpr Vec2 kPlaces[] = {{0, 650}, {0, 430}};
// Beside a banner that notices keep clear of: the gap between them, and the highest a notice may reach, under
// the counters.
constexpr float kBannerGap = 24;
constexpr float kHighestTop = 1040;
constexpr float kSlide = 30, kSlideSeconds = 0.2f;

// Marks a banner that says what just happened, such as the fail screen's. While it shows, notices leave it
// readable.
class NoticeClearance : public Component {};

// Keeps toasts and notices off each other and off a shown banner: each that shows takes the first free place,
// and when every place is taken the one shown longest ago goes away to make room. Beside a banner there is
// one place, just above it, or just below when the counters leave no room above.
class NoticePlace : public Component {
 public:
  explicit NoticePlace(SceneObject& plate) : _plate(plate) {}

 private:
  void OnEnable() override {
    const std::vector<NoticePlace*> others = Others();
    const int places = CountOf(Places());
    int free = 0;
    while (free < places && std::ranges::any_of(others, [&](auto* it) { return it->_place == free; })) ++free;
    if (free == places) {
      NoticePlace* oldest = *std::ranges::min_element(others, {}, &NoticePlace::_shownAt);
      free = oldest->_place;
      oldest->Object().SetActive(false);
    }
    _place = free;
    _shownAt = ++_shows;
    _at = Places().at(free);
    _plate->SetLocalPosition(Vec3{_at, 0});
  }
  void OnDisable() override {
    _place = -1;
    _slide.Kill();
  }

  // A banner may show, move or go while the notice is up.
  void OnLateFrame() override {
    const std::vector<Vec2> places = Places();
    if (_place >= CountOf(places)) return Object().SetActive(false);
    const Vec2 wanted = places.at(_place);
    if (glm::distance(wanted, _at) < kSlide) return;
    _at = wanted;
    _slide.Kill();
    _slide = tween::MoveLocal(*_plate, Vec3{_at, 0}, kSlideSeconds).OwnedBy(*this);
  }

  // Only a banner in the upper half counts, so that one leaving with its screen, as the victory screen's
  // slides away after the payment, does not draw the notices down with it.
  static std::vector<Vec2> Places() {
    std::vector<NoticeClearance*> banners = FindAllInScene<NoticeClearance>();
    std::erase_if(banners,
                  [](NoticeClearance* it) { return it->Object().Get<UiRect>().WorldArea().Center().y < 0; });
    if (banners.empty()) return {std::begin(kPlaces), std::end(kPlaces)};
    const Area banner = banners.front()->Object().Get<UiRect>().WorldArea();
    const float above = banner.max.y + kBannerGap + kSize.y / 2;
    if (above + kSize.y / 2 <= kHighestTop) return {{0, above}};
    return {{0, banner.min.y - kBannerGap - kSize.y / 2}};
  }

  std::vector<NoticePlace*> Others() const {
    std::vector<NoticePlace*> others = FindAllInScene<NoticePlace>();
    std::erase_if(others, [this](NoticePlace* it) { return it == this || it->_place < 0; });
    return others;
  }

  Ref<SceneObject> _plate;
  int _place = -1;
  Vec2 _at{0};
  Tween _slide;
  std::uint64_t _shownAt = 0;
  inline static std::uint64_t _shows = 0;
};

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
  SceneObject& plate = AddPlate(kit::AsScreen(toast), "Plate", kPlaces[0]);
  kit::Value(plate, "Message", {0, 2}, kSize - Vec2{70, 30}, kit::Light(56).Wrapped());
  toast.Add<NoticePlace>(plate);
}

struct ToastTemplate {
  explicit ToastTemplate(const Catalog&) {}

  Ref<ObjectTemplate> toast = CreateTemplate("Toast", BuildToast);
};

}  // namespace

SceneObject& AddNotice(const SceneFrame& frame, std::string_view term, std::string_view icon) {
  SceneObject& notice = AddHiddenPlate(frame, term, icon, kPlaces[0]);
  notice.Add<NoticePlace>(notice);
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

void KeepNoticesClearOf(SceneObject& banner) { banner.Add<NoticeClearance>(); }

void AddToastAndNetworkWarning(const SceneFrame& frame) {
  auto& windows = frame.Manager<UiWindowManager>();
  windows.MessageWindow = frame.catalog.Get<ToastTemplate>().toast;
  windows.WifiWarningWindow = AddHiddenPlate(frame, "notice.offline", "no-network", {0, -260});
}
