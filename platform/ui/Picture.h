// A picture that lives on the graphics card, such as what a camera sees. A Sprite shows it in the interface.
#pragma once

class Picture {
 public:
  virtual ~Picture() = default;

  // The GL texture (premultiplied alpha, first row at the bottom), or 0 when there is nothing to show. It is
  // asked for before the interface sets any GL state, so it may draw, if it restores framebuffer and
  // viewport.
  virtual unsigned Texture() = 0;
};
