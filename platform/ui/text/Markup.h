// Reads a text into characters, with or without its markup.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

// One character of a text with the look that markup gave it.
struct Letter {
  char32_t character = 0;
  bool bold = false;
  std::optional<Color> color;  // the text's own when absent
};

// Reads UTF-8; a malformed byte becomes the replacement character.
std::vector<Letter> ReadPlainText(std::string_view text);

// Reads UTF-8 with <b>, <color=red> and <color=#RRGGBB> and their closing tags. Any other tag stays as text.
std::vector<Letter> ReadMarkup(std::string_view text);
