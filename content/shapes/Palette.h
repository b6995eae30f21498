/*
 * Names the colours of the models as compile-time constants, grouped by what they are used on.
 * They are inline, so every file that includes this header shares one definition of each.
 */
#pragma once

#include "platform/math/Color.h"

// The colours that the models are painted in.
namespace palette {

// Land
inline constexpr Color kSand = Color::Hex(0xE3B778);
// The digits are red, green and blue in pairs: 0xC9975C is 201, 151 and 92.
inline constexpr Color kDirt = Color::Hex(0xC9975C);
inline constexpr Color kRock = Color::Hex(0xB5593A);
inline constexpr Color kPaleRock = Color::Hex(0xD98B57);
// The darkest of three rock tones; red falls from 0xD9 in the pale one to 0xB5 and then 0x8E.
inline constexpr Color kDarkRock = Color::Hex(0x8E4330);
inline constexpr Color kStone = Color::Hex(0xA2968A);
inline constexpr Color kCactus = Color::Hex(0x5E8C4A);
inline constexpr Color kSage = Color::Hex(0x93A062);
inline constexpr Color kHay = Color::Hex(0xE2BE58);
inline constexpr Color kWater = Color::Hex(0x5FA8B8);

// Building
inline constexpr Color kTimber = Color::Hex(0x7A4E2D);
inline constexpr Color kDarkTimber = Color::Hex(0x553520);
inline constexpr Color kPlank = Color::Hex(0xA9764A);
// The lightest of a brown scale whose red rises from 0x55 in dark timber through 0x7A and 0xA9 to
// 0xC9.
inline constexpr Color kPalePlank = Color::Hex(0xC99E68);
inline constexpr Color kGreyPlank = Color::Hex(0x998570);
inline constexpr Color kAdobe = Color::Hex(0xE0B48A);
inline constexpr Color kBrick = Color::Hex(0xB0634A);
inline constexpr Color kCanvas = Color::Hex(0xF1E4C6);
inline constexpr Color kWhitewash = Color::Hex(0xF5EEDF);
inline constexpr Color kGlass = Color::Hex(0x3C5563);  // lights up after dark, like the next
inline constexpr Color kRoom = Color::Hex(0x574036);
inline constexpr Color kLamplight = Color::Hex(0xFFD27A);
inline constexpr Color kGloom = Color::Hex(0x2A1C16);

// Metal
inline constexpr Color kIron = Color::Hex(0x45474E);
inline constexpr Color kBlackIron = Color::Hex(0x292A30);
inline constexpr Color kSteel = Color::Hex(0x8B939C);
// In all four greys of this group, black iron to silver, blue is the strongest part, which sets
// them apart from the warm metals below.
inline constexpr Color kSilver = Color::Hex(0xD3D9DF);
inline constexpr Color kBrass = Color::Hex(0xC9993C);
inline constexpr Color kGold = Color::Hex(0xF2B632);
inline constexpr Color kRust = Color::Hex(0x94532F);

// Paint and cloth
inline constexpr Color kParchment = Color::Hex(0xF4E3BF);
inline constexpr Color kLeather = Color::Hex(0x4A2C1A);
inline constexpr Color kRed = Color::Hex(0xC8372D);
inline constexpr Color kBarnRed = Color::Hex(0xA04A38);
inline constexpr Color kTeal = Color::Hex(0x55918C);
inline constexpr Color kDenim = Color::Hex(0x46658C);
inline constexpr Color kMustard = Color::Hex(0xD5A64B);
inline constexpr Color kPine = Color::Hex(0x3F6650);
inline constexpr Color kIvory = Color::Hex(0xF2EAD3);

}  // namespace palette
