// The kit's texts.
#include "content/ui/Kit.h"
#include "platform/text/Translations.h"

namespace kit {

// Puts the text on a group of its own and shows it as given, without translation, which suits
// numbers and names. The name flag comes from the lettering, and a caller may still change it on
// the result.
UiText& Value(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Lettering lettering,
              std::string text) {
  const TextFormat format{.size = lettering.size, .alignment = lettering.alignment, .wraps = lettering.wraps};
  auto& value =
      Group(parent, std::move(name), position, size).Add<UiText>(std::move(text), format, lettering.color);
  value.isName = lettering.name;
  if (lettering.outlined) {
    value.outline = 0.08f;
    value.drop = 0.05f;
    value.outlineColor = theme::kDarkLeather;
  }
  return value;
}

UiText& Label(SceneObject& parent, std::string_view term, Vec2 position, Vec2 size, Lettering lettering) {
  // An empty term skips the lookup and leaves the text blank, for callers that fill it in later.
  return Value(parent, "Label", position, size, lettering, term.empty() ? "" : Translations::Of(term));
}

UiText& Banner(SceneObject& parent, std::string_view term, Vec2 position, float width) {
  UiImage& banner = Box(parent, "Banner", position, {width, 150}, StyleOf(Tone::Red));
  return Label(banner.Object(), term, {0, 7}, {width - 70, 110}, Light(76));
}

}  // namespace kit
