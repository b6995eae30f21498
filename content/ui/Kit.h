// The styled widgets that every screen is composed of. Each function adds one child to `parent`, after those
// it has, so the order of the calls is the child order. Positions are canvas units from the parent's centre.
// A `term` is translated through assets/texts.
#pragma once

#include <string>
#include <string_view>

#include "content/ui/Theme.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

class TweenPlayer;

namespace kit {

// Containers.

SceneObject& Group(SceneObject& parent, std::string name, Vec2 position = {}, Vec2 size = {100, 100});
// Fills its parent.
SceneObject& Screen(SceneObject& parent, std::string name);
// Makes an object, such as a template's root, fill its parent.
SceneObject& AsScreen(SceneObject& object);
// These centre their active children along one line.
SceneObject& Row(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap);
SceneObject& Column(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap);
// These return the content, which takes the items; its parent is the scroll view.
SceneObject& ScrollList(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float gap);
SceneObject& ScrollGrid(SceneObject& parent, std::string name, Vec2 position, Vec2 size, int columns,
                        Vec2 cell, Vec2 gap);

// Surfaces.

enum class Surface {
  Parchment,  // a window's sheet, for dark text
  Leather,    // a dark panel, for light text
  Card,       // an item on either of those, for dark text
  Inset,      // a hollow in parchment
  Plate,      // a dark translucent pill over the 3D view, which lets presses through
};

BoxStyle StyleOf(Surface surface);
UiImage& Panel(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
               Surface surface = Surface::Parchment);
UiImage& Box(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const BoxStyle& style);
// These two cover the whole window and stop every press: one darkens what is behind, the other hides it.
UiImage& Dimmer(SceneObject& parent, float alpha = 0.72f);
UiImage& Backdrop(SceneObject& parent);

// Pictures.

// assets/icons/<icon>.svg, which also names the object.
UiImage& Icon(SceneObject& parent, std::string_view icon, Vec2 position, float size);
// Keeps its sprite's proportions inside `size`.
UiImage& Image(SceneObject& parent, std::string name, Ref<Sprite> sprite, Vec2 position, Vec2 size);
// Slowly turning light, to go behind a prize.
UiImage& Rays(SceneObject& parent, Vec2 position, float size);
// A red mark that asks for attention.
UiImage& Badge(SceneObject& parent, Vec2 position);
// A tapping hand whose fingertip is at `position`.
SceneObject& Hand(SceneObject& parent, Vec2 position);
// Returns the filling, which is child 0 of the track.
UiImage& Bar(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color = theme::kGold);

// Texts. They shrink to fit their rectangle.

struct Lettering {
  float size = theme::kBodyText;
  Color color = theme::kLeather;
  bool outlined = false;
  Vec2 alignment = Anchor::kCenter;
  bool wraps = false;
  bool name = false;  // see UiText::isName

  constexpr Lettering In(Color ink) const { return With(&Lettering::color, ink); }
  constexpr Lettering Left() const { return With(&Lettering::alignment, Anchor::kLeft); }
  constexpr Lettering Right() const { return With(&Lettering::alignment, Anchor::kRight); }
  constexpr Lettering Wrapped() const { return With(&Lettering::wraps, true); }
  // For a name that the player needs whole: a house's, a gun's, a character's, a rival's, a level's.
  constexpr Lettering Name() const { return With(&Lettering::name, true); }

 private:
  template <class T>
  constexpr Lettering With(T Lettering::*field, T value) const {
    Lettering changed = *this;
    changed.*field = value;
    return changed;
  }
};

// For parchment and cards.
constexpr Lettering Dark(float size = theme::kBodyText) { return {size}; }
// Outlined, for leather, buttons and the 3D view.
constexpr Lettering Light(float size = theme::kBodyText) { return {size, theme::kCream, true}; }

// A fixed text.
UiText& Label(SceneObject& parent, std::string_view term, Vec2 position, Vec2 size,
              Lettering lettering = Dark());
// A text that the rules write.
UiText& Value(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Lettering lettering = Dark(),
              std::string text = "");
// A window's title on a red banner. Returns the text, which is child 0 of the banner.
UiText& Banner(SceneObject& parent, std::string_view term, Vec2 position, float width = 760);

// Buttons. All click audibly, and reach at least a finger's size however small they are drawn.

enum class Tone {
  Green,  // go on, buy, claim
  Gold,   // the one thing to do on this screen
  Blue,   // watch a video
  Red,    // fight, close
  Brown,  // decline, go back
  Grey,   // not to be had
};

inline constexpr Vec2 kButtonSize{520, 170};

BoxStyle StyleOf(Tone tone);
// No look of its own.
UiButton& BareButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size);
// A face with no children.
UiButton& BlankButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Tone tone);
// Child 0 is the text. An empty term leaves the text to the rules.
UiButton& Button(SceneObject& parent, std::string name, std::string_view term, Vec2 position,
                 Tone tone = Tone::Green, Vec2 size = kButtonSize);
// Child 0 is the text, and child 1 the icon to its left, such as a currency's.
UiButton& ButtonWithIcon(SceneObject& parent, std::string name, std::string_view term, std::string_view icon,
                         Vec2 position, Tone tone = Tone::Green, Vec2 size = kButtonSize);
UiButton& VideoButton(SceneObject& parent, std::string name, std::string_view term, Vec2 position,
                      Vec2 size = kButtonSize);
// Square. Child 0 is the icon.
UiButton& IconButton(SceneObject& parent, std::string name, std::string_view icon, Vec2 position,
                     Tone tone = Tone::Brown, float size = theme::kTouchTarget);
// For the home screen's side columns. Child 0 is the icon and child 1 the text under it.
UiButton& SideButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view term);
// Named "Close".
UiButton& CloseButton(SceneObject& parent, Vec2 position);

// Windows.

struct WindowParts {
  SceneObject& sheet;
  UiText& title;
};

// Gives `root` a dimmer (child 0) and a parchment sheet that pops in (child 1), titled by its child 0.
WindowParts Window(SceneObject& root, std::string_view titleTerm, Vec2 size);

// Motion, which plays whenever the object is shown.

void PopIn(SceneObject& object);
void Pulse(SceneObject& object, float growth = 0.06f);
// Grows the button from nothing, `delay` seconds after it is shown. It takes no touch until it stands whole,
// so that a tap meant for what stood there before cannot press it.
TweenPlayer& PopInButton(UiButton& button, float delay);

}  // namespace kit
