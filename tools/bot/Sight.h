// What a player can see on the screen and reach with a finger. Nothing here changes the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

class SceneObject;
class UiControl;
class UiText;

namespace Sight {

// A screen point at which a press reaches the control now.
std::optional<Vec2> PointOf(const UiControl& control);

// Every control that a press would reach now.
std::vector<UiControl*> Pressables();

// A path ends with an object's name, after those of any of its ancestors: "WinScreen/Next". A name that ends
// in '*' matches every name that begins so.
bool Matches(const SceneObject& object, std::string_view path);
// The first pressable control on that path, or null.
UiControl* Pressable(std::string_view path);
// The first active element of the interface on that path, covered or not, or null.
SceneObject* Shown(std::string_view path);

// The texts of all active labels.
std::vector<std::string> Texts();
// The paths of those that spill out of their rectangles, and of the names (UiText::isName) that do not show
// whole: some of their characters held back, or cut off by the side of a view that masks them. A name
// scrolled out of sight altogether is not cut, nor is one that a scrolling view carries across its side while
// it moves: only a view at rest is judged.
std::vector<std::string> ClippedTexts();
// Whether every character of the name can be seen, or none.
bool ShowsWhole(const UiText& name);
// Whether every scrolling view on the screen is at rest, so that what it shows is what a player reads.
bool AtRest();

// The name of the topmost screen or window that takes presses.
std::string ScreenName();

}  // namespace Sight
