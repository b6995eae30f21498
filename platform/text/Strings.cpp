/*
 * Cuts a text into views, which last no longer than the caller's characters, and replaces a
 * pattern throughout a copy.
 */
#include "platform/text/Strings.h"

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator: "a,b," ends with an empty third part.
  parts.push_back(text);
  return parts;
}

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return text;
  // Searching on behind the replacement ends the loop even when the replacement contains the
  // pattern.
  for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size())) {
    text.replace(at, pattern.size(), replacement);
  }
  return text;
}
