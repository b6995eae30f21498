/*
 * Judges the screen by asking the interface which control a press at a point would hit, so covered
 * and off-screen controls drop out. Pressables, Pressable and ScreenName all rest on that test in
 * PointOf, while Shown and the text functions search the scene without it. Nothing is kept between
 * calls: each answer holds for the current frame and has to be asked for again after the next one.
 */
#include "tools/bot/Sight.h"

#include <algorithm>

#include "platform/scene/Find.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiPart.h"
#include "platform/ui/UiText.h"
#include "platform/ui/draw/Brush.h"

namespace Sight {
namespace {

// The middle first, then the parts that may show beside something that covers it.
constexpr std::array<Vec2, 5> kSpots{
    {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}}};

// With a view that begins at x = 100, a line from 99.5 still counts as whole and one from 98.5 as
// cut.
constexpr float kTolerance = 1;  // canvas units

// Whether it hides what of its branch lies outside its rectangle.
bool Masks(const SceneObject& element) {
  // A scroll view counts even without a mask of its own; a disabled component of either kind hides
  // nothing.
  const auto* mask = element.Find<UiMask>();
  const auto* view = element.Find<ScrollView>();
  return (mask && mask->Enabled()) || (view && view->Enabled());
}

bool NameMatches(std::string_view name, std::string_view pattern) {
  // The star is dropped before comparing, so "Close*" matches "Close" and "CloseButton", and "*"
  // alone matches every name.
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

bool MatchesAbove(const SceneObject* object, std::string_view path) {
  // Tries every ancestor, not just the parent, so a path may leave out the levels between two
  // names.
  for (; object; object = object->Parent()) {
    if (Matches(*object, path)) return true;
  }
  return false;
}

// The child of its canvas that holds the element.
const SceneObject& ScreenOf(const SceneObject& element) {
  const SceneObject* parent = element.Parent();
  // The nearest canvas decides; an object without a parent is its own screen.
  return !parent || parent->Find<Canvas>() ? element : ScreenOf(*parent);
}

std::pair<int, int> HeightOf(const SceneObject& screen) {
  // Pairs compare by their first number and then by the second: sort order 1 with sibling 0 lies
  // above order 0 with sibling 9. The screen must be inside a canvas, since the result of the
  // search is used unchecked.
  return {screen.FindInParents<Canvas>()->sortOrder, screen.SiblingIndex()};
}

}  // namespace

std::optional<Vec2> PointOf(const UiControl& control) {
  const auto& interface = Service<Interface>();
  // A control on a canvas in the world is tested at a single point, found through the interface
  // rather than from its rectangle.
  if (const Canvas* canvas = control.Object().FindInParents<Canvas>(); canvas && canvas->inWorld) {
    const Vec2 point = interface.ScreenPointOf(control.Object());
    const bool reached =
        Area{{}, interface.ScreenSize()}.Contains(point) && interface.HitAt(point).control.Get() == &control;
    return reached ? std::optional{point} : std::nullopt;
  }
  const Area area = control.Rect().WorldArea();
  for (const Vec2& spot : kSpots) {
    const Vec2 point = interface.CanvasToScreen(area.At(spot));
    if (!Area{{}, interface.ScreenSize()}.Contains(point)) continue;
    // Another control on top at this spot does not rule the button out, since a later spot may
    // still be free.
    if (interface.HitAt(point).control.Get() == &control) return point;
  }
  return std::nullopt;
}

std::vector<UiControl*> Pressables() {
  std::vector<UiControl*> controls = FindAllInScene<UiControl>();
  std::erase_if(controls, [](const UiControl* control) { return !PointOf(*control); });
  return controls;
}

bool Matches(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole path is taken
  // as the name.
  if (!NameMatches(object.name, path.substr(slash + 1))) return false;
  return slash == std::string_view::npos || MatchesAbove(object.Parent(), path.substr(0, slash));
}

UiControl* Pressable(std::string_view path) {
  for (UiControl* control : FindAllInScene<UiControl>()) {
    // The cheap name test goes first, as PointOf may test five points. A covered control is passed
    // over, so a second one of the same name can still be found.
    if (Matches(control->Object(), path) && PointOf(*control)) return control;
  }
  return nullptr;
}

SceneObject* Shown(std::string_view path) {
  for (const UiRect* element : FindAllInScene<UiRect>()) {
    if (Matches(element->Object(), path)) return &element->Object();
  }
  return nullptr;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const UiText* label : FindAllInScene<UiText>()) {
    if (label->Enabled() && !label->Text().empty()) texts.push_back(label->Text());
  }
  return texts;
}

std::vector<std::string> ClippedTexts() {
  std::vector<std::string> paths;
  for (const UiText* label : FindAllInScene<UiText>()) {
    if (!label->Enabled()) continue;
    if (!label->FitsRect()) {
      paths.push_back(label->Object().Describe());
    } else if (label->isName && !ShowsWhole(*label)) {
      paths.push_back(label->Object().Describe() + " (a name cut short)");
    }
  }
  return paths;
}

bool ShowsWhole(const UiText& name) {
  if (name.visibleCharacters < name.CharacterCount()) return false;
  // Brings the lines into the same space as the WorldArea of the views they are compared with.
  const Area lines = Placement::Flattening(name.Object().WorldMatrix())(name.LinesArea());
  // Starts at the name itself and goes up to the root, because each of several nested views can
  // cut it.
  for (const SceneObject* above = &name.Object(); above; above = above->Parent()) {
    if (!Masks(*above)) continue;
    const auto* scroller = above->Find<ScrollView>();
    // Skips just this moving view; masks further up are still judged.
    if (scroller && scroller->Enabled() && !scroller->AtRest()) continue;  // judged once it rests
    const Area view = above->Get<UiRect>().WorldArea();
    if (!lines.Overlaps(view)) return true;
    // A line is cut along its length; a row that a list scrolls off at its top or bottom is not.
    if (lines.min.x < view.min.x - kTolerance || lines.max.x > view.max.x + kTolerance) return false;
  }
  return true;
}

bool AtRest() {
  // Disabled views do not count, and a screen without scroll views is at rest.
  return std::ranges::all_of(FindAllInScene<ScrollView>(),
                             [](const ScrollView* view) { return !view->Enabled() || view->AtRest(); });
}

std::string ScreenName() {
  const SceneObject* topmost = nullptr;
  for (const UiControl* control : Pressables()) {
    const SceneObject& screen = ScreenOf(control->Object());
    // Only a greater height replaces the screen found so far, so the first of equals stays.
    if (!topmost || HeightOf(screen) > HeightOf(*topmost)) topmost = &screen;
  }
  return topmost ? topmost->name : "NothingToPress";
}

}  // namespace Sight
