/*
 * Decodes UTF-8 into letters, one character at a time. ReadMarkup offers each place in the text to
 * OpenTags first and decodes a character only where no known tag starts, giving it the style of
 * the tags then open. ReadPlainText decodes everything.
 */
#include "platform/ui/text/Markup.h"

#include <bit>
#include <charconv>
#include <utility>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kColorTag = "color=";
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#FF0000"},   {"green", "#00FF00"}, {"blue", "#0000FF"},
    {"white", "#FFFFFF"}, {"black", "#000000"}, {"yellow", "#FFFF00"}};

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xE2 has three, so three bytes, and the mask 0x7F
  // >> 3 keeps its low four bits. A single one marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and is read as the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, code] : kNamedColors) {
    // A name becomes its code and takes the same path as a written one.
    if (text == name) text = code;
  }
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so #12G456 is refused.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

// The tags that are open at a place in the text.
class OpenTags {
 public:
  // Consumes the tag that starts the text, when it is one of ours.
  bool Take(std::string_view& text) {
    // Needs a text that is not empty. On failure the text is untouched, and its < is read as a
    // letter.
    if (text.front() != '<') return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  Letter Style(char32_t character) const {
    return {character, _boldDepth > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++_boldDepth;
    } else if (tag == "/b") {
      // A closing tag with nothing open is swallowed without effect.
      if (_boldDepth > 0) --_boldDepth;
    } else if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
    } else {
      const auto color = tag.starts_with(kColorTag) ? ReadColor(tag.substr(kColorTag.size())) : std::nullopt;
      if (!color) return false;
      _colors.push_back(*color);
    }
    return true;
  }

  int _boldDepth = 0;
  // The innermost colour applies, and closing it brings back the one around it.
  std::vector<Color> _colors;
};

}  // namespace

std::vector<Letter> ReadPlainText(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({TakeCharacter(text), false, std::nullopt});
  return letters;
}

std::vector<Letter> ReadMarkup(std::string_view text) {
  std::vector<Letter> letters;
  OpenTags tags;
  while (!text.empty()) {
    if (!tags.Take(text)) letters.push_back(tags.Style(TakeCharacter(text)));
  }
  return letters;
}
