/*
 * Works out afresh, at each drawing, where the marks of a display's indicators belong. AddDisplay
 * enters an indicator in the display's list; Marks drops those whose kind does not suit what the
 * main camera sees, and DrawIn paints the rest.
 */
#include "platform/ui/TargetIndicator.h"

#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Interface.h"
#include "platform/ui/draw/Brush.h"

namespace {

constexpr float kBobHeight = 10;
constexpr float kBobRate = 6;  // radians a second

// Where the way from the area's centre leaves it.
Vec2 EdgePoint(const Area& area, Vec2 way) {
  // How often the way fits into the half size on each axis; the smaller count meets an edge first.
  // In an area of 200 by 100, the way (4, 1) gives 25 and 50, so the point lies (100, 25) from the
  // centre.
  const Vec2 steps = area.Size() / 2.f / glm::max(glm::abs(way), 1e-6f);
  return area.Center() + way * std::min(steps.x, steps.y);
}

}  // namespace

void TargetIndicator::AddDisplay(IndicatorDisplay& display) {
  auto& known = display._indicators;
  std::erase(known, nullptr);
  if (std::ranges::find(known, Ref{this}) == known.end()) known.emplace_back(this);
}

std::vector<IndicatorDisplay::Mark> IndicatorDisplay::Marks() const {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  const Interface& interface = Service<Interface>();
  const Area screen{Vec2{0}, interface.ScreenSize()};

  std::vector<Mark> marks;
  for (const Ref<TargetIndicator>& indicator : _indicators) {
    if (!indicator || !indicator->ActiveAndEnabled()) continue;
    const Vec3 target = indicator->Object().Position();
    const Vec3 seen = camera->Object().PointToLocal(target);
    const Vec2 onScreen = camera->WorldToScreen(target);
    // A point behind the camera can also project into the window, so its depth is checked too.
    const bool inView = seen.z > 0 && screen.Contains(onScreen);
    if (inView != (indicator->kind == TargetIndicator::Kind::OnScreen)) continue;

    if (inView) {
      const Vec2 point = Object().PointToLocal({interface.ScreenToCanvas(onScreen), 0});
      // Half the size sets the mark's lower edge on the object, before the bobbing.
      const float lift = indicator->size / 2 + kBobHeight * std::sin(Time::Now() * kBobRate);
      marks.push_back({indicator.Get(), point + Vec2{0, lift}, 0});
    } else {
      // A target exactly behind the camera has no sideways direction, so its arrow points down.
      const Vec2 way = Vec2{seen} == Vec2{0} ? Vec2{0, -1} : Vec2{seen};
      const Area room = Rect().LocalArea().Grown(Vec2{-indicator->size / 2});
      // The sprite points up at 0 degrees; a way to the right gives -90.
      marks.push_back({indicator.Get(), EdgePoint(room, way), Degrees(std::atan2(-way.x, way.y))});
    }
  }
  return marks;
}

void IndicatorDisplay::DrawIn(const Area& /*area*/, const Brush& brush) const {
  for (const auto& [indicator, position, degrees] : Marks()) {
    const Area area = Area::Around({}, Vec2{indicator->size});
    brush.Moved(position, degrees).DrawSprite(area, indicator->sprite.Get(), indicator->color * color);
  }
}
