/*
 * Runs the game frame by frame for the bot and sorts what each frame cost. The constructor
 * launches the game and writes the save; PlayUntil and PlayLevel then hand control to the bot,
 * which calls back into RunFrame for each step. RunFrame files its time under loads, battle or
 * other, guided by a flag that the scene service's Loaded event raises. The two free functions at
 * the end turn such samples and the process's status into single figures.
 */
#include "bench/PlayedGame.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "battle/player/PlayerController.h"
#include "content/Game.h"
#include "content/levels/LevelFile.h"
#include "content/scenes/BuildOrder.h"
#include "core/flow/SaveKeys.h"
#include "platform/host/Screen.h"
#include "platform/math/Numbers.h"
#include "platform/render/Painter.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/AssetFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"

namespace {

// The keys of the two switches of the settings panel.
constexpr char kFastFramesKey[] = "FPS";
constexpr char kShadowKey[] = "Shadow";

void WriteSave(const SaveOptions& save) {
  // Level numbers past the last scene start over: with 40 level scenes, level 41 gives 40 % 40 =
  // 0, the first again. A named scene overrides this but leaves the level number as it is.
  const int scene = save.scene.empty() ? kFirstLevelScene + (save.level - 1) % CountOf(LevelNames("Level"))
                                       : Service<Scenes>().IndexOf(save.scene);
  Preferences::SetInt(SaveKeys::kSceneIndex, scene);
  Preferences::SetInt(SaveKeys::kReloadSceneIndex, scene);
  Preferences::SetInt(SaveKeys::kLevelNumber, save.level);
  Preferences::SetString(SaveKeys::kLevelLabel, "LEVEL " + ToText(save.level));
  Preferences::SetInt(kFastFramesKey, save.fastFrames);
  Preferences::SetInt(kShadowKey, 0);
}

double ThreadCpuMs() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// Without a player in the scene there is no battle.
bool InBattle() {
  const auto* player = FindInScene<PlayerController>();
  return player && player->IsLevelStart;
}

}  // namespace

PlayedGame::PlayedGame(const SaveOptions& save, uint64_t seed)
    : runtime(seed), bot([this] { RunFrame(); }, PlayStyle::Good, seed) {
  Service<Scenes>().Loaded.Add(*this, [this] { _loadedThisFrame = true; });
  // The launch puts the preference store in place, so it must come before WriteSave. The start
  // scene loads only at the end of the next frame, which leaves time to write the save.
  LaunchGame(std::make_shared<PreferenceStore>());
  WriteSave(save);
  RemoteSettings::FetchFromFile(AssetPath("remote-settings.json"));
}

PlayedGame::~PlayedGame() { runtime.Quit(); }

void PlayedGame::DrawAt(int width, int height) {
  SetScreenSize(width, height);
  _painter = &OffscreenPainter();
  _painter->mayMultisample = false;  // as the host settles on where drawing is slow
}

bool PlayedGame::PlayUntil(const std::function<bool()>& done) { return bot.PlayUntil(done); }

bool PlayedGame::PlayLevel(int battleFrames) {
  // Both counts run from the start of the game and not from this call.
  return PlayUntil(
      [&] { return bot.Wins() + bot.Fails() > 0 || static_cast<int>(battleMs.size()) >= battleFrames; });
}

void PlayedGame::RunFrame() {
  // Read before the frame runs, so the frame that starts the battle still counts as other, and the
  // one that ends it as battle.
  const bool battle = InBattle();
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  runtime.RunFrame(Hands::kFrameSeconds);
  // Taken before the screenshot, so battleCpuMs leaves the drawing out while battleMs includes it.
  const auto cpuMs = static_cast<float>(ThreadCpuMs() - cpuStart);
  if (_painter && battle) _painter->Screenshot();
  const float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Reading the flag also clears it, so one load marks one frame and keeps it out of the battle's
  // samples.
  if (std::exchange(_loadedThisFrame, false)) {
    loadMs.push_back(ms);
    loadedScenes.push_back(Service<Scenes>().ActiveName());
    // The scene's first picture merges its scenery and compiles its shaders, which the game does behind
    // the home screen.
    if (_painter) {
      const auto drawing = std::chrono::steady_clock::now();
      _painter->Screenshot();
      firstPictureMs.push_back(
          std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - drawing).count());
    }
  } else {
    (battle ? battleMs : otherMs).push_back(ms);
    if (battle) battleCpuMs.push_back(cpuMs);
  }
}

// Takes a copy because nth_element reorders it. The place is rounded down: for 100 values and a
// share of 0.99, 98.01 becomes index 98.
float Percentile(std::vector<float> values, float share) {
  if (values.empty()) return 0;
  const auto place = values.begin() + static_cast<long>(share * static_cast<float>(values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

double ResidentMegabytes(std::string_view field) {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    // The colon rules out longer names that begin alike. stod skips the blanks and stops at the
    // unit, so "VmRSS: 204800 kB" gives 200.
    if (line.starts_with(field) && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;  // given in kB
  }
  return 0;
}
