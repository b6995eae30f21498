/*
 * Plays by turns: each turn lets the habits act and, if none does, lets a tenth of a second pass.
 * Frames run through the hands, whose callback runs a game frame and then Watch, so wins, losses,
 * scenes and the level are noted even while a habit is in the middle of a long wait.
 */
#include "tools/bot/Bot.h"

#include "battle/player/PlayerController.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/scene/Find.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr float kReadingSeconds = 0.6f;
constexpr float kIdleSeconds = 0.1f;
constexpr float kPatienceSeconds = 6 * 60;

}  // namespace

// The callback captures this and the gunman keeps a reference to the hands, so a Bot has to stay
// at the address where it was built.
Bot::Bot(std::function<void()> runFrame, PlayStyle playStyle, uint64_t seed)
    : style(playStyle),
      hands([this, runFrame = std::move(runFrame)] {
        runFrame();
        Watch();
      }),
      gunman(hands, seed + 1),
      random(seed) {}

void Bot::TakeTurn() {
  if (!FollowHabits(*this)) hands.Wait(kIdleSeconds);
}

bool Bot::PlayUntil(const std::function<bool()>& done) {
  while (!done() && !IsStuck()) TakeTurn();
  return done();
}

bool Bot::IsStuck() const {
  return style != PlayStyle::Monkey &&
         static_cast<float>(_framesSinceOutcome) * Hands::kFrameSeconds > kPatienceSeconds;
}

bool Bot::Press(std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    if (!Sight::Pressable(path)) continue;
    hands.Wait(kReadingSeconds);
    hands.Tap(path);
    return true;
  }
  return false;
}

bool Bot::WatchVideo(std::string_view path) {
  // FirstTimeInScene comes last because asking uses up the try: a button that is not pressable yet
  // leaves it for later.
  if (!WatchesVideos() || !Sight::Pressable(path) || !FirstTimeInScene(path)) return false;
  Press({path});
  hands.Wait(1);
  return true;
}

bool Bot::FirstTimeInScene(std::string_view errand) {
  // An unknown errand starts at 0 and _scenesSeen is at least 1 once Watch has noted a scene, so
  // the first call there stores the count and returns true.
  return std::exchange(_sceneOfErrand[std::string{errand}], _scenesSeen) != _scenesSeen;
}

void Bot::DoneAtThisLevel(std::string_view errand) { _levelOfErrand[std::string{errand}] = _level; }

bool Bot::IsDoneAtThisLevel(std::string_view errand) const {
  const auto found = _levelOfErrand.find(errand);
  return found != _levelOfErrand.end() && found->second == _level;
}

void Bot::Watch() {
  ++_framesSinceOutcome;
  if (auto* saves = _sceneMark ? nullptr : FindInScene<SaveLoadManager>()) {
    _sceneMark = saves;
    ++_scenesSeen;
    if (std::exchange(_level, saves->_OutputSceneIndexNumber) != saves->_OutputSceneIndexNumber)
      _failsHere = 0;
  }
  if (!_player) _player = FindInScene<PlayerController>();

  const bool success = _player && _player->Success;
  const bool failure = _player && _player->FailLevel;
  // The exchange stands first so that the flag is stored on every frame; a Success that stays true
  // for 200 frames counts as one win.
  if (!std::exchange(_sawSuccess, success) && success) {
    ++_wins;
    _framesSinceOutcome = 0;
  }
  if (!std::exchange(_sawFailure, failure) && failure) {
    ++_fails;
    ++_failsHere;
    // Losing one level over and over is being stuck too.
    if (_failsHere <= 10) _framesSinceOutcome = 0;
  }
}
