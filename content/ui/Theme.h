// The colours and sizes of the interface, in canvas units.
#pragma once

#include "platform/math/Color.h"

namespace theme {

inline constexpr Color kParchment = Color::Hex(0xF4E3BF);
inline constexpr Color kOldParchment = Color::Hex(0xE2C792);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
inline constexpr Color kLeather = Color::Hex(0x4A2C1A);
inline constexpr Color kDarkLeather = Color::Hex(0x2E1A0F);
inline constexpr Color kTimber = Color::Hex(0x7A4E2D);
inline constexpr Color kGold = Color::Hex(0xF2B632);
inline constexpr Color kRed = Color::Hex(0xC8372D);
inline constexpr Color kGreen = Color::Hex(0x5FA844);
inline constexpr Color kBlue = Color::Hex(0x3F8FC5);
inline constexpr Color kGrey = Color::Hex(0x9A8F82);

inline constexpr float kTitleText = 96;
inline constexpr float kLargeText = 68;
inline constexpr float kBodyText = 50;
inline constexpr float kSmallText = 38;  // the smallest that reads well in the default window

inline constexpr float kTouchTarget = 144;  // the least a finger needs, each way

// The home screen, from the top: the counters, a tab's page, the tab row.
inline constexpr float kCountersY = 1110;
inline constexpr float kPageTop = 1020;
inline constexpr float kPageBottom = -960;

}  // namespace theme
