// Kills the game with SIGKILL at random moments of play, again and again over one save folder, and checks
// after every kill that the save is whole: it reads, it is the save of some frame's end, no currency is below
// zero, and the next launch over it reaches a level. Once, while a copy plays, it also starts the real game
// over the same folder and expects it to be refused.
//
// Each round starts this program again as the player: the whole game on a stepped clock, played by the bot,
// which reports through a pipe the state of the save that each frame's commit is about to write.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>

#include "content/Catalog.h"
#include "content/Game.h"
#include "content/tables/Currencies.h"
#include "core/flow/SaveKeys.h"
#include "platform/scene/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/AssetFiles.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Sight.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

constexpr const char* kCurrencyKeys[] = {SaveKeys::kMoney, SaveKeys::kStars, SaveKeys::kHammers,
                                         SaveKeys::kKeys};
// A round that lasts this long must have reached a level: the title waits at most seven seconds of game
// time, which the stepped clock runs through in well under this.
constexpr milliseconds kLongEnoughToLoad{1500};
constexpr milliseconds kRefusalPatience{10000};

// FNV-1a over every key, the kind of its value and the value.
uint64_t HashOf(const PreferenceStore::Values& values) {
  std::string state;
  for (const auto& [key, value] : values) {
    state += key;
    state += static_cast<char>('0' + value.index());
    std::visit([&](const auto& held) { state += fmt::format("={}|", held); }, value);
  }
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : state) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

// ---- The player, in the process that is killed.

class Player : public Referent {
 public:
  Player(const std::string& folder, int reportTo, PlayStyle style, uint64_t seed)
      : _reportTo(reportTo), _runtime(seed), _bot([this] { RunFrame(); }, style, seed) {
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) Send(fmt::format("error {}", line));
    });
    // Registered before the store's own commit, so each report comes just before its write.
    RunEveryFrame(Phase::Commit, *this, [this] { ReportSave(); });
    Service<Scenes>().Loaded.Add(*this, [this] { Send("scene " + Service<Scenes>().ActiveName()); });

    const auto store = std::make_shared<PreferenceStore>(folder);
    Send(fmt::format("save {:016x}", HashOf(store->All())));
    LaunchGame(store);
    RemoteSettings::FetchFromFile(AssetPath("remote-settings.json"));
    ServiceLog::WriteTo(folder + "/services.jsonl");
  }
  ~Player() override { Log::SetSink({}); }

  void Play() {
    _bot.PlayUntil([] { return false; });
    Send("error stuck on the screen " + Sight::ScreenName());
  }

 private:
  void RunFrame() {
    _runtime.RunFrame(Hands::kFrameSeconds);
    const auto& held = Service<Catalog>().Get<Currencies>();
    for (const auto& currency : {held.money, held.stars, held.hammers, held.keys}) {
      if (currency->Value < 0)
        Send(fmt::format("error {} has fallen to {}", currency->name, currency->Value));
    }
  }

  void ReportSave() { Send(fmt::format("save {:016x}", HashOf(Preferences::Store()->All()))); }

  // One write for each line, which a pipe keeps whole.
  void Send(const std::string& line) const {
    const std::string whole = line.substr(0, PIPE_BUF - 1) + "\n";
    if (write(_reportTo, whole.data(), whole.size()) < 0) _exit(2);
  }

  int _reportTo;
  Runtime _runtime;
  Bot _bot;
};

// ---- The killer.

struct Options {
  int kills = 200;
  uint64_t seed = 1;
  std::string saveDir;
  int longestMs = 3000;
  bool goodOnly = false;  // else every fourth round touches at random
};

// A program started by the killer. One of its outputs comes back through a pipe, line by line.
class Child {
 public:
  // The player reports on this output, which it finds open.
  static constexpr int kReportNumber = 3;

  Child(const std::vector<std::string>& arguments, int heard) {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Unlike the pipe itself, the copy stays open across the exec.
    posix_spawn_file_actions_adddup2(&actions, ends[1], heard);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    _reads = ends[0];
    if (failed) throw std::runtime_error("cannot start " + arguments[0]);
  }
  Child(const Child&) = delete;
  ~Child() {
    if (_pid > 0) Kill();
    if (_reads >= 0) close(_reads);
  }

  // Takes the lines that come until `until`.
  void Listen(Clock::time_point until, const std::function<void(std::string_view)>& take) {
    while (_reads >= 0) {
      const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
      pollfd watched{_reads, POLLIN, 0};
      if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return;
      ReadSome(take);
    }
  }
  // Takes the lines that are left, once the program has ended.
  void Drain(const std::function<void(std::string_view)>& take) {
    while (_reads >= 0) ReadSome(take);
  }

  // True when it was still running, and so died of this kill.
  bool Kill() {
    kill(_pid, SIGKILL);
    int status = 0;
    waitpid(std::exchange(_pid, -1), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // Waits up to `patience` for it to end by itself: its exit status, or nothing if it had to be killed.
  std::optional<int> AwaitExit(milliseconds patience) {
    const auto until = Clock::now() + patience;
    int status = 0;
    while (waitpid(_pid, &status, WNOHANG) == 0) {
      if (Clock::now() > until) {
        Kill();
        return std::nullopt;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  void ReadSome(const std::function<void(std::string_view)>& take) {
    char bytes[4096];
    const ssize_t count = read(_reads, bytes, sizeof bytes);
    if (count <= 0) {
      close(std::exchange(_reads, -1));
      return;
    }
    _pending.append(bytes, count);
    for (size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1))
      take(std::string_view(_pending).substr(0, end));
  }

  pid_t _pid = -1;
  int _reads = -1;
  std::string _pending;
};

// What the player reported in one round.
struct Round {
  void Take(std::string_view line) {
    const size_t space = line.find(' ');
    const std::string_view kind = line.substr(0, space);
    const std::string rest{space == std::string_view::npos ? "" : line.substr(space + 1)};
    if (kind == "save") saves.push_back(std::stoull(rest, nullptr, 16));
    if (kind == "scene") scenes.push_back(rest);
    if (kind == "error") errors.push_back(rest);
  }

  std::vector<std::string> errors;
  std::vector<std::string> scenes;
  std::vector<uint64_t> saves;  // as each commit was about to write them, oldest first
};

std::string Beside(std::string_view name) {
  return (fs::canonical("/proc/self/exe").parent_path() / name).string();
}

class Killer {
 public:
  explicit Killer(const Options& options) : _options(options), _random(options.seed) {}

  bool Run() {
    for (int round = 0; round < _options.kills; ++round) {
      const bool monkey = !_options.goodOnly && round % 4 == 3;
      const milliseconds delay = KillDelay();
      const bool wasSetAside = fs::exists(SavePath() + ".unreadable");
      const PreferenceStore::Values before = ReadSave(round, "before the launch");
      const int failuresBefore = _failures;
      KeepCopy(Kept());
      Round seen;
      const auto take = [&seen](std::string_view line) { seen.Take(line); };
      {
        Child player(
            {fs::canonical("/proc/self/exe").string(), "--play", "--save-dir", _options.saveDir, "--style",
             monkey ? "monkey" : "good", "--seed", std::to_string(_options.seed * 1000 + round)},
            Child::kReportNumber);
        const auto start = Clock::now();
        if (round == 0) {
          player.Listen(start + kLongEnoughToLoad, take);
          CheckSecondCopyRefused();
        }
        player.Listen(start + delay, take);
        if (!player.Kill()) Fail(round, "the game ended before it was killed");
        player.Drain(take);
      }
      if (!wasSetAside && fs::exists(SavePath() + ".unreadable"))
        Fail(round, "the save was set aside as unreadable");
      Judge(round, delay, before, seen);
      if (_failures > failuresBefore) {
        fs::rename(Kept(), Kept(round));
        fmt::print("round {}: the save it began with is kept in {}\n", round, Kept(round));
      }
    }
    fs::remove_all(Kept());
    fmt::print(
        "{} kills, {} failures; {} launches reached a level, {} guns were bought; the save is at level {}\n",
        _options.kills, _failures, _levelsLoaded, _gunsBought, LevelNumber(ReadSave(-1, "at the end")));
    return _failures == 0;
  }

 private:
  // From a moment into the load to several levels in.
  milliseconds KillDelay() {
    std::uniform_real_distribution<double> share(0, 1);
    return milliseconds(static_cast<int>(std::pow(_options.longestMs, share(_random))));
  }

  std::string SavePath() const { return _options.saveDir + "/preferences.db"; }

  // Beside the save folder: a copy of it as a round found it, to replay a failure from.
  std::string Kept(std::optional<int> round = std::nullopt) const {
    std::string folder = _options.saveDir;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return round ? fmt::format("{}.before-round-{}", folder, *round) : folder + ".before-this-round";
  }

  void KeepCopy(const std::string& copy) const {
    fs::remove_all(copy);
    fs::copy(_options.saveDir, copy, fs::copy_options::recursive);
  }

  PreferenceStore::Values ReadSave(int round, std::string_view when) {
    if (!fs::exists(SavePath())) return {};
    try {
      return PreferenceFile::Read(SavePath());
    } catch (const PreferenceFile::Failure& failure) {
      Fail(round, fmt::format("the save does not read {}: {}", when, failure.what()));
      return {};
    }
  }

  void Judge(int round, milliseconds delay, const PreferenceStore::Values& before, const Round& seen) {
    for (const std::string& error : seen.errors) Fail(round, "the game logged: " + error);
    const PreferenceStore::Values after = ReadSave(round, "after the kill");

    // The save on disk is the one that the last or the one before last commit wrote.
    std::vector<uint64_t> possible{HashOf(before)};
    possible.insert(possible.end(), seen.saves.end() - std::min(std::ssize(seen.saves), std::ptrdiff_t{2}),
                    seen.saves.end());
    if (std::ranges::find(possible, HashOf(after)) == possible.end())
      Fail(round, fmt::format("after {} commits the save is that of no frame's end", seen.saves.size()));

    for (const char* key : kCurrencyKeys) {
      const auto found = after.find(key);
      const auto* amount = found == after.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
      if (amount && *amount < 0) Fail(round, fmt::format("{} is {}", key, *amount));
    }
    const bool reachedALevel =
        std::ranges::any_of(seen.scenes, [](const std::string& scene) { return scene.starts_with("Level"); });
    if (delay >= kLongEnoughToLoad && !reachedALevel) Fail(round, "the launch did not reach a level");
    _levelsLoaded += reachedALevel;
    _gunsBought += NewlyOwnedGuns(before, after);
  }

  static int NewlyOwnedGuns(const PreferenceStore::Values& before, const PreferenceStore::Values& after) {
    int count = 0;
    for (const auto& [key, value] : after) {
      if (!key.ends_with(" Unlock") || value != PreferenceStore::Value{std::int64_t{1}}) continue;
      // Absent before means owned from the start.
      const auto earlier = before.find(key);
      count += earlier != before.end() && earlier->second != value;
    }
    return count;
  }

  static int LevelNumber(const PreferenceStore::Values& save) {
    const auto found = save.find(SaveKeys::kLevelNumber);
    const auto* number = found == save.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return number ? static_cast<int>(*number) : 0;
  }

  // The real game, started over the folder that the player holds, must stop at once and say why in a line.
  void CheckSecondCopyRefused() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> said;
    Child second({Beside("dustvane"), "--save-dir", _options.saveDir}, STDERR_FILENO);
    const auto take = [&said](std::string_view line) { said.emplace_back(line); };
    second.Listen(Clock::now() + kRefusalPatience, take);
    const std::optional<int> status = second.AwaitExit(milliseconds(2000));
    second.Drain(take);
    const bool refused =
        status.value_or(0) != 0 && said.size() == 1 && said[0].find("another copy") != std::string::npos;
    if (!refused) {
      Fail(0, fmt::format("a second copy of the game was not refused: status {}, saying \"{}\"",
                          status ? std::to_string(*status) : "none, still running", fmt::join(said, " / ")));
    }
  }

  void Fail(int round, const std::string& what) {
    ++_failures;
    fmt::print("round {}: {}\n", round, what);
    std::fflush(stdout);
  }

  Options _options;
  std::mt19937_64 _random;
  int _failures = 0;
  int _levelsLoaded = 0;
  int _gunsBought = 0;
};

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  bool play = false;
  std::string style = "good";
  CLI::App flags{"Kills the game at random moments over one save folder and checks the save after each kill.",
                 "killtest"};
  flags
      .add_option("--save-dir", options.saveDir,
                  "The save folder, kept afterwards (default: a fresh one, removed unless a round failed)")
      ->type_name("DIR");
  flags.add_option("--kills", options.kills, "How many kills")->check(CLI::PositiveNumber);
  flags.add_option("--seed", options.seed, "The same seed picks the same moments");
  flags.add_option("--longest", options.longestMs, "The longest round, in milliseconds")
      ->check(CLI::PositiveNumber);
  flags.add_flag("--good-only", options.goodOnly, "Let the good bot play every round");
  flags.add_flag("--play", play, "Play until killed, reporting to the killer")->group("");
  flags.add_option("--style", style)->group("")->check(CLI::IsMember({"good", "monkey"}));
  CLI11_PARSE(flags, argc, argv);

  if (play) {
    Player(options.saveDir, Child::kReportNumber, style == "monkey" ? PlayStyle::Monkey : PlayStyle::Good,
           options.seed)
        .Play();
    return 1;
  }
  const bool fresh = options.saveDir.empty();
  if (fresh) {
    std::string folder = (fs::temp_directory_path() / "killtest-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    options.saveDir = folder;
  }
  fs::create_directories(options.saveDir);
  const bool whole = Killer(options).Run();
  if (fresh && whole) fs::remove_all(options.saveDir);
  return whole ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "killtest: {}\n", failure.what());
  return 1;
}
