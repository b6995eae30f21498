// A runtime test with quick ways to stand things in the scene.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"

class PhysicsTest : public RuntimeTest {
 protected:
  static SceneObject& AddBox(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
    SceneObject& box = CreateObject(std::move(name));
    box.SetPosition(position);
    box.Add<BoxCollider>(size);
    return box;
  }

  // Its top is at height 0.
  static SceneObject& AddGround() { return AddBox("Ground", {0, -0.5f, 0}, {600, 1, 600}); }

  static RigidBody& AddCrate(std::string name, Vec3 position, BodyKind kind = BodyKind::Free) {
    return AddBox(std::move(name), position).Add<RigidBody>(kind);
  }
};
