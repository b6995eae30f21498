// Tweens of interface elements. An image or a text also takes tween::Tint and tween::Fade.
#pragma once

#include "platform/tween/Tweens.h"

class UiGroup;
class UiImage;
class UiRect;

namespace tween {

Tween Fade(UiGroup& group, float alpha, float seconds);
Tween FillTo(UiImage& image, float amount, float seconds);
Tween MoveAnchored(UiRect& rect, Vec2 to, float seconds);
Tween Resize(UiRect& rect, Vec2 to, float seconds);

}  // namespace tween
