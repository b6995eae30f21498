// Something to look at in the gallery. Each family of exhibits has a source file in this folder:
//
//   const Exhibits kProps{"props", [](ExhibitList& list) {
//     list.push_back({"barrel", [](SceneObject& stand) { stand.Add<MeshRenderer>(Barrel()); }});
//     list.push_back({.name = "blast", .build = BuildBlast, .moments = {0.05f, 0.2f, 0.6f}});
//   }};
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"

class SceneObject;

struct Exhibit {
  std::string name;
  // Fills an object at the origin of a fresh runtime. It may bring a camera, a sun and an atmosphere of its
  // own.
  std::function<void(SceneObject& stand)> build;

  std::vector<float> moments{0};  // seconds after waking: a picture is taken at each
  // The camera's Euler angles: a picture is taken from each. The default faces something that looks along +Z.
  std::vector<Vec3> views{{14, 205, 0}};
  Bounds focus;  // what to frame; when empty, all that is drawn at the first moment
  float fieldOfView = 30;
  bool ground = true;     // stands it on sand, under the lowest point in view
  bool portrait = false;  // the picture has the shape of the game's window instead of being square
};

using ExhibitList = std::vector<Exhibit>;

// Declaring one adds a family to the gallery.
struct Exhibits {
  Exhibits(std::string family, std::function<void(ExhibitList&)> fill);

  // All of them, in order of their families, each named "family/name".
  static ExhibitList All();
};
