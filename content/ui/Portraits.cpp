#include "content/ui/Portraits.h"

#include <map>

#include "content/figures/Figure.h"
#include "platform/render/Pictures.h"
#include "platform/scene/Service.h"

namespace {

struct Album : Referent {
  std::map<Look, Ref<Sprite>> portraits;
};

}  // namespace

Ref<Sprite> PortraitOf(Look look) {
  Ref<Sprite>& portrait = Service<Album>().portraits[look];
  if (portrait) return portrait;
  const StillShot shot{
      .angles = {2, 192, 0}, .focus = Bounds::Around({0, 1.68f, 0}, {0.6f, 0.72f, 0.1f}), .margin = 0};
  const auto pose = [look](SceneObject& model) { BuildFigure(model, look); };
  return portrait = Sprite::FromPicture(StillPicture(pose, shot), Vec2{280});
}
