#include "content/levels/Setting.h"

#include <algorithm>

#include "content/shapes/Palette.h"

using namespace palette;

namespace {

std::vector<Setting> MakeSettings() {
  const Setting::Ring buttes{{"buttes", "mesa", "buttes"}, 190, 105, 30};
  const Setting::Ring tablelands{{"tableland", "mesa"}, 330, 150, 30};
  const Setting::Ring canyonWalls{{"cliff", "tallCliff", "cliff"}, 56, 13, 7};
  const Setting::Scatter cacti{{"saguaro", "saguaro", "youngSaguaro"}, 12, 9, 60};
  const Setting::Scatter farRocks{{"outcrop", "outcrop", "hoodoo"}, 8, 36, 95};
  const Setting::Scatter pines{{"pine"}, 18, 24, 75};
  const Setting::Scatter scrub{{"bush", "pricklyPear", "rock", "agave"}, 26, 3, 38};
  const Setting::Scatter stones{{"rock", "rock", "agave", "bush"}, 26, 3, 34};
  const Setting::Scatter grass{{"grass", "grass", "pebbles"}, 70, 1, 22};
  const Setting::Scatter gravel{{"pebbles", "pebbles", "grass"}, 64, 1, 22};
  constexpr Color kRedEarth = Color::Hex(0xDDAE7A);
  constexpr Color kPrairie = Color::Hex(0xD6B674);

  return {
      {"town",
       kSand,
       kDirt,
       {buttes, tablelands},
       {{{"store", "barber", "postOffice", "gunsmith", "sheriff", "house", "cottage"}, 7, 17, 36, true},
        {{"house", "cottage", "shack", "windmill", "cottonwood"}, 6, 36, 62, true},
        {{"barrel", "crateStack", "fence", "lampPost", "telegraphPole", "cart"}, 7, 7, 24, true},
        cacti,
        scrub,
        grass}},
      {"ranch",
       kPrairie,
       kSage,
       {buttes, tablelands},
       {{{"cottonwood"}, 9, 18, 70},
        {{"haystack", "fence", "fence", "cart", "shack"}, 11, 11, 42, true},
        {{"bush", "bush", "agave"}, 24, 3, 40},
        {{"grass"}, 110, 1, 24}}},
      {"desert",
       kSand,
       kDirt,
       {buttes, tablelands},
       {farRocks, {{"outcrop", "deadTree"}, 7, 12, 36}, cacti, cacti, scrub, {{"skull"}, 1, 3, 9}, grass}},
      {"pueblo",
       kSand,
       kPaleRock,
       {buttes, tablelands},
       {{{"adobe"}, 8, 18, 50, true},
        farRocks,
        {{"barrel", "lowWall", "cart"}, 6, 8, 24, true},
        cacti,
        scrub,
        grass}},
      {"canyon",
       kRedEarth,
       kRock,
       {canyonWalls, buttes},
       {{{"hoodoo", "ledge", "highLedge", "hoodoo"}, 8, 17, 44},
        {{"outcrop", "outcrop", "deadTree"}, 8, 9, 32},
        cacti,
        stones,
        gravel}},
      {"mine",
       kRedEarth,
       kStone,
       {canyonWalls, buttes},
       {{{"shack", "tent", "scaffold"}, 5, 17, 38, true},
        {{"pine", "pine", "hoodoo", "outcrop"}, 11, 18, 46},
        {{"orePile", "barrel", "crateStack", "logs", "lampPost"}, 8, 8, 26, true},
        stones,
        gravel}},
      {"fort",
       kSand,
       kDirt,
       {{{"palisade"}, 39, 7.9f}, {{"pine"}, 50, 6, 6}, buttes, tablelands},
       {{{"barracks", "tent", "tent", "watchtower"}, 6, 16, 30, true},
        {{"barrel", "crateStack", "cannon", "lampPost", "logs"}, 8, 7, 24, true},
        grass}},
      {"highlands",
       kPrairie,
       kSage,
       {buttes, tablelands},
       {pines, pines, {{"outcrop"}, 8, 12, 50}, stones, grass}},
      {"railway",
       kSand,
       kStone,
       {buttes, tablelands},
       {{{"shack", "house", "waterTower"}, 4, 30, 55, true},
        pines,
        {{"crateStack", "barrel", "telegraphPole", "lampPost", "logs"}, 8, 7, 28, true},
        scrub,
        gravel}},
  };
}

}  // namespace

const Setting* FindSetting(std::string_view name) {
  static const std::vector<Setting> settings = MakeSettings();
  const auto found = std::ranges::find(settings, name, &Setting::name);
  return found == settings.end() ? nullptr : &*found;
}
