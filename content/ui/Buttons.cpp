// The kit's buttons.
#include "content/Catalog.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"

namespace kit {
namespace {

using namespace theme;

// Builds buttons in layers. BareButton makes the press area and wires the click sound, BlankButton
// paints a face onto the same object, and the other builders start from BlankButton and add texts
// and icons as children. Kit.h states the indices of those children, so the order of the adding
// calls must stay.
constexpr float kLip = 14;
constexpr float kFaceY = kLip / 2;  // the middle of the face, above the lip
constexpr float kSideMargin = 30;

Color ColorOf(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return kGreen;
    case Tone::Gold:
      return kGold;
    case Tone::Blue:
      return kBlue;
    case Tone::Red:
      return kRed;
    case Tone::Brown:
      return Color::Hex(0x96623A);
    case Tone::Grey:
      break;
  }
  return kGrey;
}

// `indent` is the room kept free at the left.
void AddButtonText(UiButton& button, std::string_view term, float indent) {
  const Vec2 size = button.Rect().Size();
  // Without an indent, a 520 x 170 button gives a text area of 460 x 142 and a letter size of
  // 71.4; from about 190 units of height the cap of 80 holds.
  Label(button.Object(), term, {indent / 2, kFaceY}, {size.x - indent - 2 * kSideMargin, size.y - 2 * kLip},
        Light(std::min(size.y * 0.42f, 80.f)));
}

}  // namespace

BoxStyle StyleOf(Tone tone) {
  const Color color = ColorOf(tone);
  return {Lerp(color, kCream, 0.22f), color, 36, 6, kDarkLeather, kLip, color.Shaded(0.62f)};
}

UiButton& BareButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  auto& button = Group(parent, std::move(name), position, size).Add<UiButton>();
  // Half of what is missing goes on either side: a button 40 units too narrow gets 20 left and
  // right. The max keeps a larger button from getting negative padding.
  button.touchPadding = glm::max((kTouchTarget - size) / 2.f, 0.f);
  button.Clicked.Wire(button, [] { Service<Catalog>().Get<Sounds>().button->Play(nullptr); });
  return button;
}

UiButton& BlankButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Tone tone) {
  UiButton& button = BareButton(parent, std::move(name), position, size);
  // The face is on the button's own object, so the first text or icon added later is still child
  // 0.
  button.Object().Add<UiImage>(StyleOf(tone));
  return button;
}

UiButton& Button(SceneObject& parent, std::string name, std::string_view term, Vec2 position, Tone tone,
                 Vec2 size) {
  UiButton& button = BlankButton(parent, std::move(name), position, size, tone);
  AddButtonText(button, term, 0);
  return button;
}

UiButton& ButtonWithIcon(SceneObject& parent, std::string name, std::string_view term, std::string_view icon,
                         Vec2 position, Tone tone, Vec2 size) {
  UiButton& button = BlankButton(parent, std::move(name), position, size, tone);
  const float iconSize = size.y * 0.58f;
  // For 520 x 170 the icon is 98.6 wide and spans -230 to -131.4; the text starts at -123.4, which
  // leaves the gap of 8.
  AddButtonText(button, term, iconSize + 8);
  Icon(button.Object(), icon, {(iconSize - size.x) / 2 + kSideMargin, kFaceY}, iconSize);
  return button;
}

UiButton& VideoButton(SceneObject& parent, std::string name, std::string_view term, Vec2 position,
                      Vec2 size) {
  return ButtonWithIcon(parent, std::move(name), term, "video", position, Tone::Blue, size);
}

UiButton& IconButton(SceneObject& parent, std::string name, std::string_view icon, Vec2 position, Tone tone,
                     float size) {
  UiButton& button = BlankButton(parent, std::move(name), position, Vec2{size}, tone);
  // Must precede the "Reach" box, or the icon would not be child 0 on small buttons.
  Icon(button.Object(), icon, {0, kFaceY}, size * 0.66f);
  // Drawn small, it still takes a whole fingertip.
  if (size < kTouchTarget)
    Box(button.Object(), "Reach", {}, Vec2{kTouchTarget}, {.color = kTransparent}).touchTarget = true;
  return button;
}

UiButton& SideButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view term) {
  UiButton& button = BlankButton(parent, std::move(name), {}, {176, 190}, Tone::Brown);
  Icon(button.Object(), icon, {0, 28}, 112);
  Label(button.Object(), term, {0, -50}, {164, 50}, Light(kSmallText));
  return button;
}

UiButton& CloseButton(SceneObject& parent, Vec2 position) {
  return IconButton(parent, "Close", "cross-white", position, Tone::Red, 120);
}

}  // namespace kit
