/*
 * Takes a portrait by building a figure for a still picture, and keeps the sprite in an album
 * under its look and hat.
 */
#include "content/ui/Portraits.h"

#include <map>
#include <utility>

#include "content/figures/Figure.h"
#include "platform/render/Pictures.h"
#include "platform/scene/Service.h"

namespace {

struct Album : Referent {
  std::map<std::pair<Look, std::optional<Hat>>, Ref<Sprite>> portraits;
};

}  // namespace

Ref<Sprite> PortraitOf(Look look) { return PortraitOf(look, UsualHat(look)); }

Ref<Sprite> PortraitOf(Look look, std::optional<Hat> hat) {
  // A new pair gets an empty slot here, which the last line fills through this reference. No hat
  // is a key of its own.
  Ref<Sprite>& portrait = Service<Album>().portraits[{look, hat}];
  if (portrait) return portrait;
  const StillShot shot{
      .angles = {2, 192, 0}, .focus = Bounds::Around({0, 1.68f, 0}, {0.6f, 0.72f, 0.1f}), .margin = 0};
  const auto pose = [look, hat](SceneObject& model) {
    const Figure figure = BuildSkeleton(model);
    AddBody(figure, look);
    if (hat) AddHat(figure, *hat);
  };
  return portrait = Sprite::FromPicture(StillPicture(pose, shot), Vec2{280});
}
