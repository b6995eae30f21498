// The whole game in a benchmark, played by the bot on a stepped clock from a save made for the occasion.
// Each frame is timed, and sorted into the battle's frames and the frames in which a scene was loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"
#include "tools/bot/Bot.h"

class Painter;

struct SaveOptions {
  int level = 1;
  std::string scene;        // the scene the game resumes in, such as a ride; by default that of the level
  bool fastFrames = false;  // the 120 frames a second of the settings
};

class PlayedGame : public Referent {
 public:
  // Made before the first frame; the game starts with it.
  explicit PlayedGame(const SaveOptions& save, uint64_t seed = 1);
  ~PlayedGame() override;

  // Draws every frame of the battle from now on into an offscreen surface of that size, reading the pixels
  // back, which waits for the drawing to end. The frames before and after the battle are not drawn.
  void DrawAt(int width, int height);
  // Plays until `done`, or until the bot gets stuck. False if it got stuck.
  bool PlayUntil(const std::function<bool()>& done);
  // Until the bot wins or loses its first level, or `battleFrames` frames of the battle have run.
  bool PlayLevel(int battleFrames);

  // Runs one frame and times it.
  void RunFrame();

  // The times of the frames, in milliseconds. A load's frame ends with the switch to the new scene, and
  // when drawing, its first picture follows.
  std::vector<float> battleMs;
  std::vector<float>
      battleCpuMs;  // of this thread alone, which a busy machine's other work does not lengthen
  std::vector<float> otherMs;
  std::vector<float> loadMs;
  std::vector<float> firstPictureMs;      // beside loadMs, when drawing
  std::vector<std::string> loadedScenes;  // beside loadMs

  Runtime runtime;
  Bot bot;

 private:
  Painter* _painter = nullptr;
  bool _loadedThisFrame = false;
};

// The value below which that share of the values lies; 0 when there are none.
float Percentile(std::vector<float> values, float share);

// What the process holds in memory now, in megabytes: all of it ("VmRSS"), or only what it allocated
// ("RssAnon"), leaving out the pages of the program and its libraries that it has run or read so far.
double ResidentMegabytes(std::string_view field = "VmRSS");
