/*
 * Holds the table of countries that a level can name as its setting, and looks them up.
 * MakeSettings first defines rings and scatters as shared building blocks, then combines them with
 * two ground colours under each name. FindSetting builds the table on its first call and hands out
 * pointers into it, from which BuildScenery takes the colours of the soil.
 */
#include "content/levels/Setting.h"

#include <algorithm>

#include "content/shapes/Palette.h"

using namespace palette;

namespace {

using Ring = Setting::Ring;
using Scatter = Setting::Scatter;
using enum Scatter::Kind;

constexpr Color kRedEarth = Color::Hex(0xDDAE7A);
constexpr Color kPrairie = Color::Hex(0xD6B674);

std::vector<Setting> MakeSettings() {
  // The radius, the pitch and the jitter.
  const Ring buttes{{"buttes", "mesa", "buttes"}, 190, 105, 30};
  const Ring tablelands{{"tableland", "mesa"}, 330, 150, 30};
  // With a jitter of 7 the walls stand 49 to 63 metres out, and some 27 of them fit the
  // circumference of about 352 metres.
  const Ring canyonWalls{{"cliff", "tallCliff", "cliff"}, 56, 13, 7};
  // The pitch is fitted to the radius: a circumference of about 245 metres takes 31 palisades of
  // 7.9 metres, which closes the fence. Change the two together. Without jitter the pieces stay
  // even in size and facing.
  const Ring stockade{{"palisade"}, 39, 7.9f};
  // Between 44 and 56 metres out, so the trees stay beyond the stockade at 39.
  const Ring forestEdge{{"pine"}, 50, 6, 6};

  // How many, how near and how far.
  const Scatter shops{{"store", "barber", "postOffice", "gunsmith", "sheriff", "jail"}, 3, 17, 30, OneEach};
  // The kind holds for the whole scatter, so a cottonwood among the houses is true to size too,
  // unlike those in the cottonwoods scatter below.
  const Scatter houses{{"house", "cottage", "house", "shack", "cottonwood"}, 9, 19, 56, Built};
  const Scatter streetClutter{
      {"barrel", "crateStack", "fence", "lampPost", "telegraphPole"}, 7, 7, 24, Built};
  const Scatter farmyard{{"haystack", "fence", "fence", "cart", "shack"}, 11, 11, 42, Built};
  const Scatter adobes{{"adobe"}, 6, 18, 50, Built};
  const Scatter courtyards{{"barrel", "lowWall", "cart"}, 6, 8, 24, Built};
  const Scatter camp{{"shack", "tent", "scaffold"}, 5, 17, 38, Built};
  const Scatter diggings{{"orePile", "barrel", "crateStack", "logs", "lampPost"}, 8, 8, 26, Built};
  const Scatter quarters{{"barracks", "tent", "tent", "tent"}, 6, 16, 30, Built};
  const Scatter stores{{"barrel", "crateStack", "cannon", "lampPost", "logs"}, 8, 7, 24, Built};
  const Scatter sheds{{"shack", "house", "cottage"}, 4, 30, 55, Built};
  const Scatter freight{{"crateStack", "barrel", "telegraphPole", "lampPost", "logs"}, 8, 7, 28, Built};

  // From here on no kind is given, so these are Wild: of any size and turned any way.
  const Scatter crags{{"hoodoo", "ledge", "highLedge", "hoodoo"}, 6, 17, 44};
  const Scatter farRocks{{"outcrop", "outcrop", "hoodoo"}, 8, 36, 95};
  const Scatter rocks{{"outcrop", "outcrop", "deadTree"}, 5, 10, 36};
  const Scatter slopes{{"pine", "pine", "hoodoo", "outcrop"}, 11, 18, 46};
  const Scatter cottonwoods{{"cottonwood"}, 9, 18, 70};
  const Scatter pines{{"pine"}, 14, 24, 75};
  const Scatter cacti{{"saguaro", "saguaro", "youngSaguaro"}, 9, 9, 60};
  const Scatter bushes{{"bush", "bush", "agave"}, 24, 3, 40};
  const Scatter scrub{{"bush", "pricklyPear", "rock", "agave"}, 17, 3, 38};
  const Scatter stones{{"rock", "rock", "agave", "bush"}, 17, 3, 34};
  const Scatter bones{{"skull"}, 1, 3, 9};
  const Scatter meadow{{"grass"}, 110, 1, 24};
  const Scatter grass{{"grass", "grass", "pebbles"}, 56, 1, 19};
  const Scatter gravel{{"pebbles", "pebbles", "grass"}, 50, 1, 19};

  // The ground's colour comes before that of its patches, and swapping them would still compile. A
  // scatter listed twice counts twice: the desert asks for 18 cacti, the highlands for 28 pines.
  // Keep small growth such as grass last, or it may take the room that larger things need.
  return {
      {"town", kSand, kDirt, {buttes, tablelands}, {shops, houses, streetClutter, cacti, scrub, grass}},
      {"ranch", kPrairie, kSage, {buttes, tablelands}, {cottonwoods, farmyard, bushes, meadow}},
      {"desert", kSand, kDirt, {buttes, tablelands}, {farRocks, rocks, cacti, cacti, scrub, bones, grass}},
      {"pueblo", kSand, kPaleRock, {buttes, tablelands}, {adobes, farRocks, courtyards, cacti, scrub, grass}},
      {"canyon", kRedEarth, kRock, {canyonWalls, buttes}, {crags, rocks, cacti, stones, gravel}},
      {"mine", kRedEarth, kStone, {canyonWalls, buttes}, {camp, slopes, diggings, stones, gravel}},
      {"fort", kSand, kDirt, {stockade, forestEdge, buttes, tablelands}, {quarters, stores, grass}},
      {"highlands", kPrairie, kSage, {buttes, tablelands}, {pines, pines, rocks, stones, grass}},
      {"railway", kSand, kStone, {buttes, tablelands}, {sheds, pines, freight, scrub, gravel}},
  };
}

}  // namespace

const Setting* FindSetting(std::string_view name) {
  // Built once and never changed afterwards, so the pointers returned stay good until the program
  // ends.
  static const std::vector<Setting> settings = MakeSettings();
  // Goes through the table in order and matches the exact spelling: "town" finds the first entry,
  // "Town" gives null. Of two entries with one name, the later would never be found.
  const auto found = std::ranges::find(settings, name, &Setting::name);
  return found == settings.end() ? nullptr : &*found;
}
