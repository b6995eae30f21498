// Conversions between the game's floats, its integers and the text that shows them.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Truncates towards zero. NaN gives 0; a value out of range gives the nearest integer there is.
constexpr int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

template <class Container>
int CountOf(const Container& container) {
  return static_cast<int>(std::size(container));
}

// The shortest text that reads back, with a decimal point in every locale: "50", "52.5".
std::string ToText(float value);
inline std::string ToText(int value) { return std::to_string(value); }

// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
