// A coil spring along z, and the part that presses it.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class MeshRenderer;

// Keeps the spring's length within bounds, and its texture centred and in step with that length.
class SpringUVController : public Component {
 public:
  struct ScaleConnection {
    float UVScale = 0;
    float localTransformScale = 0;
  };

  void SetScale(float value);

  Ref<SceneObject> tr;
  Ref<MeshRenderer> mRenderer;
  ScaleConnection scalesAtFullPressure;
  ScaleConnection scalesAtFullTension;
  std::string MaterialTextureName;

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Stays between its two end positions, and gives the spring the length that goes with where it is.
class SpringPresser : public Component {
 public:
  struct PressConnection {
    float presserZPosition = 0;
    float springZScale = 0;
  };

  Ref<SceneObject> tr;
  PressConnection fullPressureState;
  PressConnection fullTensionState;
  Ref<SpringUVController> spring;
  float minPosition = 0;
  float maxPosition = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
};
