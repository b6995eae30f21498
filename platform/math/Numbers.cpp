/*
 * Converts numbers to and from text independently of the locale, and answers bad input with an
 * empty result.
 */
#include "platform/math/Numbers.h"

#include <fmt/core.h>

#include <charconv>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Refuses trailing characters as in "12px", numbers out of range, and the words for infinity and
  // NaN that from_chars accepts.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Negative zero would otherwise print as "-0".
std::string ToText(float value) { return fmt::format("{}", value == 0 ? 0.f : value); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
