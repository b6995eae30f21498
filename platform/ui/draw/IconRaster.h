// An SVG drawing turned into pixels: RGBA with premultiplied alpha, first row at the bottom.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct IconRaster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Throws when the text is no SVG drawing.
IconRaster RasterizeIcon(std::string_view svg, int longerSide);
