// Pictures of 3D things, for the interface to show through Sprite::FromPicture: portraits and icons taken
// once of a model, and the live view of a camera.
#pragma once

#include <functional>
#include <memory>

#include "platform/math/Bounds.h"
#include "platform/render/Mesh.h"

class Camera;
class Picture;
class SceneObject;

struct StillShot {
  int width = 256;  // pixels
  int height = 256;
  // The camera's Euler angles. The default looks a model that faces +Z in the face, a little from the side.
  Vec3 angles{8, 200, 0};
  Bounds focus;          // the part to fill the picture with, in the model's space; empty for all of it
  float margin = 0.04f;  // of the picture, left clear on each side
};

// The picture is taken once, when it is first shown, against a transparent background; with no window, never.
// `build` then adds the model to an object that is never woken, so its pose is the one it is built in.
std::shared_ptr<Picture> StillPicture(std::function<void(SceneObject&)> build, const StillShot& shot = {});
std::shared_ptr<Picture> StillPicture(std::function<MeshPtr()> mesh, const StillShot& shot = {});

// What Camera::DrawIntoPicture returns. It shows nothing while the camera is disabled.
std::shared_ptr<Picture> LivePicture(Camera& camera);
