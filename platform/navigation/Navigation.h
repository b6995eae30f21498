// The service behind the navigation components: it knows the scene's mesh and moves the agents once a frame.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class NavigationMesh;
class PathAgent;
class WalkableGround;

class Navigation : public Referent {
 public:
  Ref<NavigationMesh> mesh;
  std::vector<PathAgent*> agents;  // the enabled ones

  Navigation();

  // Null in a scene without a mesh.
  const WalkableGround* Ground() const;
};
