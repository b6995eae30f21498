// A mouse cursor that shows a click, and plays a short animation after a double click.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Sprite;

struct CustomCursor {
  enum class Mode { Hardware, Software };

  Ref<Sprite> cursorTexture;
  Mode cursorMode = Mode::Software;
  Vec2 hotSpot{0};
};

class SoftwareCursor : public Component {
 public:
  float doubleClickInterval = 0.3f;
  CustomCursor normalCursor;
  CustomCursor singleClickCursor;
  std::vector<CustomCursor> cursorAnimation;  // one for each frame
  float clickTime = 0;
  bool animationIsRunning = false;

 private:
  void OnEnable() override;
  void OnFrame() override;
  Routine ShowClick();
};
