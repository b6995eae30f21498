// Plays a runtime in a window: feeds it fingers, keys and focus, draws it, and keeps its frames to the pace
// that the display asks for.
//
//   Window window{"Title", 432, 960};
//   Runtime runtime{seed};
//   Host host{window, runtime};
//   ... install the services and load the first scene ...
//   host.Run();
#pragma once

#include <memory>

#include "platform/scene/Ref.h"

class InputFeed;
class Runtime;
class Window;

class Host : public Referent {
 public:
  Host(Window& window, Runtime& runtime);
  ~Host() override;

  // Until the window is closed or the process is told to end; then the runtime quits.
  void Run();

 private:
  // False when the game should end.
  bool TakeEvents();
  void FollowWindowSize();
  void Draw();
  void EaseOffIfSlow(float secondsDrawing);

  Window& _window;
  Runtime& _runtime;
  std::unique_ptr<InputFeed> _feed;
  int _slowFrames = 0;  // less the quick ones since
};
