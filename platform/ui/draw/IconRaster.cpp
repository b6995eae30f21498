/*
 * Rasterises SVG text through SDL_image and repacks the surface, last row first, into a buffer
 * without row padding.
 */
#include "platform/ui/draw/IconRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

IconRaster RasterizeIcon(std::string_view svg, int longerSide) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      stream ? IMG_LoadSizedSVG_RW(stream.get(), longerSide, longerSide) : nullptr, SDL_FreeSurface);
  if (!surface) throw std::runtime_error(std::string("cannot draw an icon: ") + IMG_GetError());

  IconRaster raster{surface->w, surface->h, {}};
  raster.pixels.reserve(static_cast<std::size_t>(raster.width) * raster.height * 4);
  for (int y = raster.height - 1; y >= 0; --y) {
    // Rows are found by the surface's pitch, which may exceed width * 4 bytes.
    const auto* pixel =
        static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < raster.width; ++x, pixel += 4) {
      // UiRenderer's blending expects colours already multiplied by alpha. The division rounds
      // down: 200 at alpha 128 becomes 100.
      for (int channel = 0; channel < 3; ++channel) raster.pixels.push_back(pixel[channel] * pixel[3] / 255);
      raster.pixels.push_back(pixel[3]);
    }
  }
  return raster;
}
