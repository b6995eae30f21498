// Plays the whole game. It may look at the scene, but acts through its hands alone. What it does on each
// screen is one of its habits (see Habits.h).
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/math/RandomSource.h"
#include "tools/bot/Gunman.h"
#include "tools/bot/Hands.h"

class PlayerController;

enum class PlayStyle {
  Good,      // aims well, claims rewards and watches videos
  Thrifty,   // the same, but watches no video
  Careless,  // watches no video and buys nothing
  Reckless,  // stays exposed and dies once in each level; takes revive, skip and restart in turn
  Monkey,    // touches at random
};

class Bot {
 public:
  Bot(std::function<void()> runFrame, PlayStyle playStyle, uint64_t seed);

  // Does the next thing there is to do, or waits a moment.
  void TakeTurn();
  // False when it got stuck first.
  bool PlayUntil(const std::function<bool()>& done);
  // Minutes have passed without a level being won or lost.
  bool IsStuck() const;

  int Wins() const { return _wins; }
  int Fails() const { return _fails; }

  // For habits.

  // Takes a moment to read the screen and taps the first of these paths that is pressable.
  bool Press(std::initializer_list<std::string_view> paths);
  // Taps a video's button if he watches videos. One try in each scene, so that he goes on when it fails.
  bool WatchVideo(std::string_view path);
  // True only for the first call with this name since the scene was loaded.
  bool FirstTimeInScene(std::string_view errand);
  // Remembers that an errand is done for this level number, and asks whether it is.
  void DoneAtThisLevel(std::string_view errand);
  bool IsDoneAtThisLevel(std::string_view errand) const;
  bool WatchesVideos() const { return style == PlayStyle::Good || style == PlayStyle::Reckless; }
  bool Shops() const { return style != PlayStyle::Careless; }
  // The number of the level being played, which does not move on at its win.
  int Level() const { return _level; }
  // How often he has died at this level number.
  int FailsHere() const { return _failsHere; }

  PlayStyle style;
  Hands hands;
  Gunman gunman;
  RandomSource random;

 private:
  void Watch();

  Ref<PlayerController> _player;
  bool _sawSuccess = false;
  bool _sawFailure = false;
  int _wins = 0;
  int _fails = 0;
  int _level = 0;
  int _failsHere = 0;
  int _framesSinceOutcome = 0;
  int _scenesSeen = 0;
  Ref<Referent> _sceneMark;
  std::map<std::string, int, std::less<>> _sceneOfErrand;
  std::map<std::string, int, std::less<>> _levelOfErrand;
};
