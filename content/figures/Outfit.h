/*
 * Describes a figure's clothing as plain choices and colours, and settles which garment colours
 * the arms, so that sleeves and cuffs agree with what is worn over the shirt.
 */
#pragma once

#include <optional>

#include "content/figures/Hats.h"
#include "content/figures/Looks.h"
#include "platform/math/Color.h"

// What a look is made of: the tailor's order for one body mesh.
struct Outfit {
  enum class Frame { Man, Woman, Heavy };
  enum class Face { Friendly, Stern, Mean, Skull };
  enum class Hair { Short, Long, Braids, Plait, Bald };
  enum class Whiskers { None, Stubble, Moustache, Horseshoe, Goatee, Beard };
  enum class Sleeves { Long, Rolled, Bare };
  enum class Wrap { None, Braces, Vest, Jacket, Duster, Poncho, Armour };
  enum class Neckwear { None, Kerchief, Mask, Tie };

  // The outfit table names its fields with designated initializers, which C++ requires in the
  // order of declaration, so moving a field here means reordering the entries too.
  Frame frame = Frame::Man;
  Color skin;
  Face face = Face::Mean;
  Hair hair = Hair::Short;
  Color hairColor;
  Whiskers whiskers = Whiskers::None;
  bool eyePatch = false;

  Color shirt;
  std::optional<Color> stripes{};
  Sleeves sleeves = Sleeves::Long;
  Wrap wrap = Wrap::None;  // what is worn over the shirt
  Color wrapColor{};
  Color trim{};  // the wrap's lapels, cuffs, yoke or stripes
  Neckwear neckwear = Neckwear::None;
  Color neckwearColor{};
  std::optional<Color> badge{};
  int bandoliers = 0;

  Color trousers;
  std::optional<Color> chaps{};
  Color boots;
  std::optional<Color> gloves{};
  Hat hat = Hat::Cattleman;

  // The other wraps leave the shirt's sleeves showing: a jacket gives cuffs in `trim`, but a vest
  // or poncho gives cuffs in a shade of the shirt, whatever its trim.
  bool HasCoatSleeves() const { return wrap == Wrap::Jacket || wrap == Wrap::Duster; }
  Color SleeveColor() const { return HasCoatSleeves() ? wrapColor : shirt; }
  Color CuffColor() const { return HasCoatSleeves() ? trim : shirt.Shaded(0.8f); }
};

Outfit OutfitOf(Look look);
