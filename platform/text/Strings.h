// Cutting and filling in texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Empty parts are kept; an empty text has no parts.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);
