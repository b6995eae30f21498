// The one owner of the scenes, the data assets, the clocks, the random source and the services. There is one
// at a time; destroying it and making another over the same store is a relaunch.
#pragma once

#include <cstdint>
#include <memory>

struct RuntimeParts;
enum class Phase;

class Runtime {
 public:
  explicit Runtime(uint64_t seed);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();

  // Runs one frame that begins `realSeconds` after the last.
  void RunFrame(float realSeconds);

  // While held, frames go on but game time stands still.
  void HoldGameTime(bool held) { _gameTimeHeld = held; }

  // Tells the components when the focus changes.
  void SetFocus(bool focused);
  // Tells the components that the game ends, and commits what they save.
  void Quit();

 private:
  void AdvanceClocks(float realSeconds);
  void RunFixedSteps();
  void Run(Phase phase);

  std::unique_ptr<RuntimeParts> _parts;
  double _unsteppedTime = 0;
  bool _gameTimeHeld = false;
  bool _focused = true;
};
