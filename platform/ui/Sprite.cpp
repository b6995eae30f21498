/*
 * Makes sprites and keeps icons and boxes on a shared shelf, where a later request with equal
 * values finds them. An icon's plain form is keyed by name, and its resized forms borrow the file
 * from it. Sprites of pictures are not shelved, so each call to FromPicture makes another.
 */
#include "platform/ui/Sprite.h"

#include <map>
#include <pugixml.hpp>
#include <vector>

#include "platform/scene/Service.h"
#include "platform/storage/AssetFiles.h"

namespace {

// The sprites made so far, so that building a screen again makes no new ones.
struct SpriteShelf : Referent {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, Ref<Sprite>, std::less<>> icons;
  std::vector<Ref<Sprite>> resizedIcons;
  std::vector<Ref<Sprite>> boxes;
};

Vec2 StatedSize(const std::string& file) {
  pugi::xml_document document;
  const bool parsed = document.load_string(ReadAsset(file).c_str());
  const pugi::xml_node svg = document.child("svg");
  // Whole numbers are read, so "24.5" counts as 24. A missing attribute reads as 0 and is refused
  // below.
  const Vec2 size{svg.attribute("width").as_int(), svg.attribute("height").as_int()};
  if (!parsed || size.x <= 0 || size.y <= 0)
    throw DataError(file + ": no SVG drawing with a width and a height");
  return size;
}

}  // namespace

Ref<Sprite> Sprite::Named(std::string_view name) {
  auto& icons = Service<SpriteShelf>().icons;
  if (const auto known = icons.find(name); known != icons.end()) return known->second;

  const std::string file = "icons/" + std::string(name) + ".svg";
  // Read before the asset is made, so that a bad file leaves nothing on the shelf.
  const Vec2 size = StatedSize(file);
  Sprite& sprite = CreateAsset<Sprite>(std::string(name));
  sprite._iconFile = file;
  sprite._nativeSize = size;
  return icons[sprite.name] = sprite;
}

Ref<Sprite> Sprite::Named(std::string_view name, Vec2 nativeSize, Margins slices) {
  auto& resized = Service<SpriteShelf>().resizedIcons;
  for (const Ref<Sprite>& known : resized) {
    if (known->name == name && known->_nativeSize == nativeSize && known->_slices == slices) return known;
  }
  // Goes through the plain icon, which checks the file the first time and supplies its path.
  const Ref<Sprite> original = Named(name);
  Sprite& sprite = CreateAsset<Sprite>(original->name);
  sprite._iconFile = original->_iconFile;
  sprite._nativeSize = nativeSize;
  sprite._slices = slices;
  return resized.emplace_back(sprite);
}

Ref<Sprite> Sprite::Box(const BoxStyle& style, Vec2 nativeSize) {
  auto& boxes = Service<SpriteShelf>().boxes;
  for (const Ref<Sprite>& known : boxes) {
    // The size counts as well: one style in two sizes makes two sprites.
    if (known->_style == style && known->_nativeSize == nativeSize) return known;
  }
  Sprite& sprite = CreateAsset<Sprite>("box");
  sprite._style = style;
  sprite._nativeSize = nativeSize;
  return boxes.emplace_back(sprite);
}

Ref<Sprite> Sprite::FromPicture(std::shared_ptr<Picture> picture, Vec2 nativeSize) {
  Sprite& sprite = CreateAsset<Sprite>("picture");
  sprite._picture = std::move(picture);
  sprite._nativeSize = nativeSize;
  return sprite;
}
