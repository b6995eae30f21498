// The values that light a picture. The defaults are a clear afternoon in the desert.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

// Everything but the sun: the sky, the light that falls from it, and the haze of distance.
struct Air {
  Color zenith = Color::Hex(0x5AA7D6);
  Color sky = Color::Hex(0x9FD0E2);  // a little above the horizon
  Color horizon = Color::Hex(0xF6D9A8);

  Color skyLight{0.64f, 0.63f, 0.76f};     // on shaded faces that look up
  Color groundLight{0.62f, 0.52f, 0.52f};  // on those that look down

  Color haze = Color::Hex(0xF2D2A6);
  float hazeStart = 18;     // metres
  float hazeHalfway = 170;  // where it hides half of a surface
};

struct Sunlight {
  Vec3 toSun = Normalized({-0.66f, 0.52f, -0.54f});
  Color color{0.50f, 0.44f, 0.26f};  // added to the air's light
};

struct Lighting {
  Air air;
  Sunlight sun;

  // Even, clear light for something shown on its own, the key light over the viewer's left shoulder.
  static Lighting Showcase(Quat viewRotation) {
    return {{.skyLight{0.78f, 0.76f, 0.84f},
             .groundLight{0.62f, 0.56f, 0.58f},
             .hazeStart = 1e6f,
             .hazeHalfway = 2e6f},
            {viewRotation * Normalized({-0.55f, 0.6f, -0.58f}), {0.42f, 0.38f, 0.26f}}};
  }
};
