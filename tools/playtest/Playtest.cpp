/*
 * Runs the game with the bot in charge of time: the bot calls RunFrame whenever it wants a frame
 * to pass, and that steps the runtime, times it and then looks at the result. Errors logged during
 * the run come back through the log sink to Hear, which counts them. That count can end the run
 * early and decides what Run returns, so a check fails the playtest simply by logging an error.
 */
#include "tools/playtest/Playtest.h"

#include <chrono>

#include "battle/player/PlayerController.h"
#include "content/Catalog.h"
#include "content/Game.h"
#include "content/tables/Currencies.h"
#include "core/flow/SaveKeys.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Translations.h"
#include "toolkit/health/KRV_Health.h"
#include "tools/bot/Sight.h"
#include "tools/playtest/Photographer.h"

namespace {

// Bounds a fault that repeats: a currency that stays below zero logs an error each frame and ends
// the run within about 20 frames.
constexpr int kMostErrors = 20;

// FNV-1a over the save, the frame count and the next random number.
uint64_t StateHash(int frames) {
  std::string state = fmt::format("{} {}", frames, Random().Value());
  for (const auto& [key, value] : Preferences::Store()->All()) {
    const auto& name = key;  // not every compiler lets a lambda capture a structured binding
    std::visit([&](const auto& held) { state += fmt::format("|{}={}", name, held); }, value);
  }
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : state) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

// Takes a share from 0 to 1 and rounds the place down: 200 values at 0.99 give 197.01, so index
// 197. The values are left partly reordered, so their order in time is lost.
float Percentile(std::vector<float>& values, float share) {
  if (values.empty()) return 0;
  const auto place = values.begin() + static_cast<int>(share * static_cast<float>(values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

class Playtest : public Referent {
 public:
  explicit Playtest(const PlaytestOptions& options)
      : _options(options),
        _runtime(options.seed),
        _bot([this] { RunFrame(); }, options.style, options.seed),
        _photographer(options.shots) {
    // The sink and the load handler are set before LaunchGame, so errors and scene loads during
    // the launch are noticed too.
    Log::SetSink([this](Log::Level level, std::string_view line) { Hear(level, line); });
    Service<Scenes>().Loaded.Add(*this, [this] { _loadedThisFrame = true; });
    const bool inMemory = options.saveDir.empty();
    LaunchGame(inMemory ? std::make_shared<PreferenceStore>()
                        : std::make_shared<PreferenceStore>(options.saveDir));
    RemoteSettings::FetchFromFile(options.remoteSettings);
    if (!inMemory) ServiceLog::WriteTo(options.saveDir + "/services.jsonl");
  }
  // The sink holds a pointer to this object, so it must go before the members do.
  ~Playtest() override { Log::SetSink({}); }

  bool Run() {
    const bool finished = _bot.PlayUntil([this] { return IsOver(); });
    // A win is saved a moment after it is seen.
    if (finished && _bot.Wins() >= _options.levels) _bot.hands.Wait(8);
    // Logged as an error, so being stuck also makes Run return false.
    if (!finished)
      Log::Error("Stuck in {} on the screen {}", Service<Scenes>().ActiveName(), Sight::ScreenName());
    for (const std::string& term : Translations::MissingTerms())
      Log::Error("No text for the term \"{}\"", term);
    // Quitting comes before the summary, so errors logged on the way out are counted and the state
    // hash sees the preferences as the quit leaves them.
    _runtime.Quit();
    PrintSummary();
    return _errors == 0;
  }

 private:
  bool IsOver() const {
    return _bot.Wins() >= _options.levels || _frames >= _options.frames || _errors >= kMostErrors;
  }

  void Hear(Log::Level level, std::string_view line) {
    if (level == Log::Level::Info) return;
    _errors += level == Log::Level::Error;
    fmt::print("{} (frame {}): {}\n", level == Log::Level::Error ? "error" : "warning", _frames, line);
  }

  void RunFrame() {
    // The bot may ask for more frames before it next checks IsOver. With a limit of 1000, call
    // 1001 returns at once and the game stands still, so the limit is exact.
    if (_frames >= _options.frames) return;
    ++_frames;
    const auto start = std::chrono::steady_clock::now();
    _runtime.RunFrame(Hands::kFrameSeconds);
    const float ms =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Frames in which a scene loaded are kept out of the percentiles, which one slow load could
    // distort. A load during the launch is charged to the first frame.
    if (std::exchange(_loadedThisFrame, false)) {
      _longestLoadMs = std::max(_longestLoadMs, ms);
    } else {
      _frameMs.push_back(ms);
    }
    _photographer.AfterFrame();
    CheckCurrencies();
    ReportOutcome();
  }

  void CheckCurrencies() {
    const auto& held = Service<Catalog>().Get<Currencies>();
    for (const auto& currency : {held.money, held.stars, held.hammers, held.keys}) {
      if (currency->Value < 0) Log::Error("{} has fallen to {}", currency->name, currency->Value);
    }
  }

  void ReportOutcome() {
    const auto* player = FindInScene<PlayerController>();
    // The start time follows the clock until the level starts, then stays put, so the difference
    // printed below is the length of the fight.
    if (!player || !player->IsLevelStart) _battleStart = Time::Now();
    // The exchange gives the old count and stores the new one, so going from 2 wins to 3 is
    // reported in one frame only.
    const bool won = std::exchange(_reportedWins, _bot.Wins()) != _bot.Wins();
    const bool lost = std::exchange(_reportedFails, _bot.Fails()) != _bot.Fails();
    if (!player || !(won || lost)) return;
    const auto& held = Service<Catalog>().Get<Currencies>();
    fmt::print(
        "level {:3} {:10} {} in {:3.0f} s  shots {:2}  kills {:2}  damage {:3}  health {:3}/{:3}  money {:5} "
        " stars {}\n",
        _bot.Level(), Service<Scenes>().ActiveName(), won ? "won " : "lost", Time::Now() - _battleStart,
        player->_totalShot, player->_killedStat, player->_damage + player->GetBonusDamage(),
        player->_health->HealthAi(), player->_health->Max, held.money->Value, held.stars->Value);
    std::fflush(stdout);
  }

  void PrintSummary() {
    // The two prints form one JSON line, so nothing may be printed between them.
    fmt::print(R"({{"level":{},"wins":{},"fails":{},"frames":{},"errors":{},"state_hash":"{:016x}",)",
               Preferences::GetInt(SaveKeys::kLevelNumber), _bot.Wins(), _bot.Fails(), _frames, _errors,
               StateHash(_frames));
    fmt::print(R"("frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"load_ms_max":{:.1f}}})"
               "\n",
               Percentile(_frameMs, 0.5f), Percentile(_frameMs, 0.99f), _longestLoadMs);
  }

  PlaytestOptions _options;
  // Declared before the bot and the photographer, so it is built first and outlives both.
  Runtime _runtime;
  Bot _bot;
  Photographer _photographer;
  int _frames = 0;
  int _errors = 0;
  int _reportedWins = 0;
  int _reportedFails = 0;
  float _battleStart = 0;
  bool _loadedThisFrame = false;
  std::vector<float> _frameMs;
  float _longestLoadMs = 0;
};

}  // namespace

bool RunPlaytest(const PlaytestOptions& options) { return Playtest{options}.Run(); }
