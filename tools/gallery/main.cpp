// Draws models, clips and effects onto one contact sheet, to be judged without playing the game.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/gallery/Photographer.h"

namespace {

// Any part of a name will do, in the same case: "red" finds redBarrel. An empty list matches
// nothing, which is why a run without names draws no picture.
bool Matches(const Exhibit& exhibit, const std::vector<std::string>& wanted) {
  return std::ranges::any_of(
      wanted, [&](const std::string& part) { return exhibit.name.find(part) != std::string::npos; });
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
  glm::ivec2 cell{0};
  // Width and height grow separately, so one cell fits every picture: a 432 by 432 and a 432 by
  // 960 share cells of 432 by 960.
  for (const Bitmap& picture : pictures) cell = glm::max(cell, {picture.width, picture.height});
  const int count = static_cast<int>(pictures.size());
  // Needs at least one picture, or the row count below would divide by zero; main throws before
  // that can happen.
  columns = std::min(columns, count);
  // Rounds the rows up: 10 pictures in 4 columns take 13 / 4 = 3 rows. Picture 6 then goes to
  // column 2 of row 1.
  Bitmap sheet{cell.x * columns, cell.y * ((count + columns - 1) / columns)};
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * cell.x, i / columns * cell.y);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> wanted;
  std::string file = "gallery.png";
  int columns = 4;
  ShootOptions options;
  CLI::App app{"Draws exhibits onto a contact sheet. With no name, lists them."};
  app.add_option("names", wanted, "Every exhibit whose name contains one of these is drawn");
  app.add_option("-o,--out", file, "The PNG file to write")->capture_default_str();
  app.add_option("-c,--columns", columns)->check(CLI::Range(1, 64))->capture_default_str();
  app.add_option("-w,--width", options.width, "Of each picture, in pixels")
      ->check(CLI::Range(32, 4096))
      ->capture_default_str();
  app.add_flag("-s,--shadows", options.shadows, "Let the sun cast shadows");
  app.add_flag("-a,--around", options.around, "Look at each exhibit from four sides");
  app.add_flag("-t,--time", options.timed, "Also measure how long each picture takes to draw");
  // Returns from main by itself after printing help or a bad option.
  CLI11_PARSE(app, argc, argv);

  std::vector<Bitmap> pictures;
  for (const Exhibit& exhibit : Exhibits::All()) {
    if (wanted.empty()) fmt::print("{}\n", exhibit.name);
    if (Matches(exhibit, wanted)) Photograph(exhibit, options, pictures);
  }
  if (wanted.empty()) return 0;
  if (pictures.empty()) throw std::runtime_error("no exhibit has such a name");
  // Written once, after the last exhibit, so a failure while drawing leaves an earlier sheet
  // untouched.
  ContactSheet(pictures, columns).SavePng(file);
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "gallery: {}\n", failure.what());
  return 1;
}
