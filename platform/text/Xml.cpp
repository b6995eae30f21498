/*
 * Parses with pugixml and copies the tree into XmlElement values, which own their strings and so
 * outlast the parsed document.
 */
#include "platform/text/Xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

namespace {

XmlElement ReadElement(pugi::xml_node node) {
  XmlElement element;
  element.name = node.name();
  for (pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      // The child's text already includes that of its own children: <a>x<b>y</b>z</a> gives b "y"
      // and a "xyz".
      element.text += element.children.emplace_back(ReadElement(child)).text;
    } else {
      // Text and CDATA arrive here; the default parse options leave comments out of the tree.
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document, std::string_view source) {
  pugi::xml_document parsed;
  // A lone blank between two nested elements is part of the text.
  const pugi::xml_parse_result result =
      parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  // A document with no element at all fails here too, so there is a root to read below.
  if (!result) {
    throw DataError(
        fmt::format("{}: not well-formed XML ({} at byte {})", source, result.description(), result.offset));
  }
  return ReadElement(parsed.document_element());
}

// The pointer leads into this element's attributes and is good only while they stay unchanged.
const std::string* XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return &value;
  }
  return nullptr;
}
