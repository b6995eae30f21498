// What an image shows: an icon of assets/icons, a rounded box or a camera's picture. Asking twice for the
// same icon or box gives the same sprite.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/scene/Asset.h"
#include "platform/ui/Area.h"
#include "platform/ui/BoxStyle.h"

class Picture;

class Sprite : public Asset {
 public:
  // assets/icons/<name>.svg, with the native size that the file states. Throws DataError when it is missing.
  static Ref<Sprite> Named(std::string_view name);
  // With a native size of the designer's, and the borders (in that size) that a sliced image does not
  // stretch.
  static Ref<Sprite> Named(std::string_view name, Vec2 nativeSize, Margins slices = {});
  static Ref<Sprite> Box(const BoxStyle& style, Vec2 nativeSize = {100, 100});
  static Ref<Sprite> FromPicture(std::shared_ptr<Picture> picture, Vec2 nativeSize);

  Vec2 NativeSize() const { return _nativeSize; }
  const Margins& Slices() const { return _slices; }

  // Exactly one of these three is set.
  const std::string& IconFile() const { return _iconFile; }
  const std::optional<BoxStyle>& Style() const { return _style; }
  Picture* ShownPicture() const { return _picture.get(); }

 private:
  Vec2 _nativeSize{0};
  Margins _slices;
  std::string _iconFile;
  std::optional<BoxStyle> _style;
  std::shared_ptr<Picture> _picture;
};
