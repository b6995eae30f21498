#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/AssetFiles.h"

// An element of a parsed XML document.
struct XmlElement {
  // The root element. Throws a DataError naming `source` when the document is not well-formed.
  static XmlElement Parse(std::string_view document, std::string_view source);

  // Null when the element has no such attribute.
  const std::string* Attribute(std::string_view attributeName) const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;  // all text inside the element, that of nested elements included
};
