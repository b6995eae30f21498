/*
 * Turns the command line into PlaytestOptions, runs one playtest and gives the outcome as the exit
 * code. A run that returns true gives 0; a failed run or an exception gives 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/storage/AssetFiles.h"
#include "tools/playtest/Playtest.h"

int main(int argc, char** argv) try {
  // The keys serve both the check on the flag and the lookup after parsing, so the default style
  // must be one of them as well.
  const std::map<std::string, PlayStyle> styles{{"good", PlayStyle::Good},
                                                {"thrifty", PlayStyle::Thrifty},
                                                {"careless", PlayStyle::Careless},
                                                {"reckless", PlayStyle::Reckless},
                                                {"monkey", PlayStyle::Monkey}};
  PlaytestOptions options{.remoteSettings = AssetPath("remote-settings.json")};
  std::string style = "good";

  CLI::App flags{"Plays Dustvane Cowboy by touch, on a stepped clock and with no window.", "playtest"};
  flags.add_option("--levels", options.levels, "Stop after so many wins")->check(CLI::PositiveNumber);
  flags.add_option("--frames", options.frames, "Stop after so many frames")->check(CLI::PositiveNumber);
  flags.add_option("--style", style, "thrifty watches no video; careless also buys nothing")
      ->check(CLI::IsMember(styles));
  flags.add_option("--seed", options.seed, "The same seed plays the same game");
  flags.add_option("--save-dir", options.saveDir,
                   "Play from this save and keep it (default: a fresh one in memory)");
  flags.add_option("--remote-settings", options.remoteSettings, "The settings file");
  flags.add_option("--shots", options.shots, "Save a picture of each screen met in this folder");
  // Returns from main on a bad flag or on a request for help, before any of the game starts.
  CLI11_PARSE(flags, argc, argv);

  options.style = styles.at(style);
  // With neither limit given, the run stops after one win. With only 600 frames given, levels stay
  // endless and the frames decide.
  if (options.levels == PlaytestOptions::kEndless && options.frames == PlaytestOptions::kEndless)
    options.levels = 1;
  return RunPlaytest(options) ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "playtest: {}\n", failure.what());
  return 1;
}
