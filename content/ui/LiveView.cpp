/*
 * Shows a camera's drawing in a sprite through a relay: the sprite is made once, and Show merely
 * swaps the picture behind it.
 */
#include "content/ui/LiveView.h"

#include "platform/math/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Picture.h"

struct LiveView::Relay : Picture {
  // Gives 0 until Show is first called.
  unsigned Texture() override { return source ? source->Texture() : 0; }

  std::shared_ptr<Picture> source;
};

LiveView::LiveView(Vec2 size) : _relay(std::make_shared<Relay>()) {
  sprite = Sprite::FromPicture(_relay, size);
}

void LiveView::Show(Camera& camera) const {
  _relay->source = camera.DrawIntoPicture(ToInt(sprite->NativeSize().x), ToInt(sprite->NativeSize().y));
}
