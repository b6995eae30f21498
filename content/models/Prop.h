#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/shapes/Shape.h"

// A piece of scenery: how it looks, what of it stops a bullet or a boot, and where a gunman can stand on it.
// It stands on y = 0 and shows its front to -Z. A building's origin is the middle of its front wall.
struct Prop {
  // An upright box.
  struct Solid {
    Vec3 centre;
    Vec3 size;
    float yaw = 0;
  };
  // Where the feet go, such as "roof", "balcony" or "window".
  struct Spot {
    std::string name;
    Vec3 position;
  };
  // A part that moves.
  struct Fixture {
    // A buffer points away from the middle of its car, along Z.
    enum Kind { Rotor, Steam, Fire, Flag, Buffer };

    Kind kind;
    Vec3 position;
    MeshPtr mesh;  // of a rotor, which lies flat and is stood up to face the front, or of a flag, hoisted at
                   // x = 0
  };

  Shape shape;
  std::vector<Solid> solids;
  std::vector<Spot> spots;
  std::vector<Fixture> fixtures;
  Bounds bounds;  // of the shape; FindProp measures it

  // Adds a solid whose underside has its middle at `foot`.
  Prop& AddSolid(Vec3 foot, Vec3 size);
  // Takes in another prop's shape, solids and spots.
  Prop& Add(const Prop& part, Vec3 position = {0, 0, 0}, float yaw = 0, float scale = 1);

  const Spot* FindSpot(std::string_view name) const;
};

// The scenery that level files can name. Each is made on first use; an unknown name gives null.
const Prop* FindProp(std::string_view name);
std::vector<std::string_view> PropNames();
// With `lampsLit`, light shows in its windows.
MeshPtr PropMesh(std::string_view name, bool lampsLit = false);
