// Pixels in memory: a material's texture, a cursor, a screenshot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

struct Bitmap {
  Bitmap(int width, int height) : width(width), height(height), bytes(size_t{4} * width * height) {}

  // Paints an SVG file of the assets at this size. Throws when it cannot be read.
  static Bitmap FromSvg(std::string_view asset, int width, int height);

  // From the top left corner.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  void Paste(const Bitmap& other, int left, int top);

  // Makes the folders on the way. Throws when it cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int width;
  int height;
  std::vector<std::uint8_t> bytes;  // red, green, blue and straight alpha; the top row first
};

using BitmapPtr = std::shared_ptr<const Bitmap>;
