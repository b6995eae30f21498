/*
 * Reads, edits and writes pixels held as unpadded rows of four bytes each. At, Set and Paste find
 * their bytes through OffsetOf, which throws for a pixel outside the bitmap before memory is
 * touched. FromSvg and SavePng go through SDL surfaces, which are freed even when an exception is
 * thrown.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>

#include "platform/math/Math.h"
#include "platform/math/Numbers.h"
#include "platform/storage/AssetFiles.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    throw std::out_of_range(fmt::format("pixel {}, {} is outside the bitmap", x, y));
  }
  // In a bitmap 10 wide, pixel 3, 2 starts at byte 4 * (2 * 10 + 3) = 92. The cast keeps the
  // product from overflowing an int.
  return 4 * (static_cast<size_t>(y) * bitmap.width + x);
}

}  // namespace

Bitmap Bitmap::FromSvg(std::string_view asset, int width, int height) {
  const std::string text = ReadAsset(asset);
  // SDL reads the text in place, so it must live until the source is closed.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), CountOf(text));
  const Surface painted{IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface};
  SDL_RWclose(source);
  if (!painted) throw std::runtime_error(fmt::format("{}: {}", asset, IMG_GetError()));

  Bitmap bitmap{painted->w, painted->h};
  SDL_ConvertPixels(painted->w, painted->h, painted->format->format, painted->pixels, painted->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), 4 * bitmap.width);
  return bitmap;
}

Color Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
  std::uint8_t* channel = &bytes[OffsetOf(*this, x, y)];
  // Clamping first stores 1.5 as 255 instead of letting it wrap round in a byte.
  for (const float value : {color.r, color.g, color.b, color.a})
    *channel++ = RoundToInt(Clamp01(value) * 255);
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
  // The first row's OffsetOf checks the near corner before anything is copied, so a paste that
  // does not fit changes nothing.
  OffsetOf(*this, left + other.width - 1, top + other.height - 1);  // the far corner must fit too
  for (int y = 0; y < other.height; ++y) {
    std::memcpy(&bytes[OffsetOf(*this, left, top + y)], &other.bytes[OffsetOf(other, 0, y)],
                size_t{4} * other.width);
  }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The surface borrows the pixels without copying them; the const_cast is there because SDL takes
  // a non-const pointer.
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width,
                                                           height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
}
