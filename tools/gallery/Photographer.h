// Sets an exhibit up in a runtime of its own and takes its pictures.
#pragma once

#include "platform/render/Bitmap.h"
#include "tools/gallery/Exhibit.h"

struct ShootOptions {
  int width = 432;
  bool shadows = false;
  bool around = false;
  bool timed = false;
};

// Appends the pictures, and prints a line for each with what it cost to draw.
void Photograph(const Exhibit& exhibit, const ShootOptions& options, std::vector<Bitmap>& pictures);
