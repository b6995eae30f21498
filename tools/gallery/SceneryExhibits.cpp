// The guns, the small items and the props.
#include "content/models/Guns.h"
#include "content/models/Items.h"
#include "content/models/Prop.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tools/gallery/Exhibit.h"

namespace {

// Takes a function rather than a mesh, so nothing is made while the list is filled. The mesh is
// asked for when Photograph builds the stand, inside that exhibit's runtime, and an exhibit that
// is merely listed never asks for one.
Exhibit MeshExhibit(std::string_view name, std::function<MeshPtr()> mesh, Vec3 view, bool ground) {
  return {.name = std::string(name),
          .build = [mesh](SceneObject& stand) { stand.Add<MeshRenderer>(mesh()); },
          .views = {view},
          .ground = ground};
}

const Exhibits kGuns{"guns", [](ExhibitList& list) {
                       for (const std::string_view name : GunNames()) {
                         // The exhibit's name is copied into a string, but the lambda keeps only
                         // the view, so the characters behind GunNames must outlive the list.
                         list.push_back(MeshExhibit(
                             name, [name] { return GunNamed(name).mesh; }, {10, -105, 0}, false));
                       }
                     }};

const Exhibits kItems{"items", [](ExhibitList& list) {
                        constexpr Vec3 kView{12, 15, 0};
                        list.push_back(MeshExhibit("redBarrel", items::RedBarrel, kView, true));
                        // Bottle takes an argument, hence the lambda where the others pass the
                        // function itself.
                        list.push_back(MeshExhibit(
                            "bottle", [] { return items::Bottle(0); }, kView, true));
                        list.push_back(MeshExhibit("dynamite", items::Dynamite, kView, false));
                        list.push_back(MeshExhibit("key", items::Key, kView, false));
                      }};

const Exhibits kProps{"props", [](ExhibitList& list) {
                        for (const std::string_view name : PropNames()) {
                          // As with the guns, the captured view needs names that last. With ground
                          // on, a prop that reaches below -0.05 has the ground laid at its lowest
                          // point.
                          list.push_back(MeshExhibit(
                              name, [name] { return PropMesh(name); }, {12, 25, 0}, true));
                        }
                      }};

}  // namespace
