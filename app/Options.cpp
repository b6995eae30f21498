/*
 * Builds the run's options from defaults and then lets the command line override them through
 * CLI11. Asking for help yields an empty result, while a bad flag leaves as an exception for the
 * caller to report.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/math/Numbers.h"
#include "platform/storage/AssetFiles.h"

namespace {

std::string UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as unset. Without HOME as well, the path starts at the
  // working directory: "./.local/share/dustvane-cowboy".
  const std::string base = data && *data ? data : std::string{home ? home : "."} + "/.local/share";
  return base + "/dustvane-cowboy";
}

void ReadSize(const std::string& size, Options& options) {
  // "432x960" splits at index 3 into 432 and 960. A plain "432" has no separator, so its height
  // becomes 0 and the check below refuses it, as it does anything ParseInt can't read.
  const size_t cross = size.find('x');
  options.width = ParseInt(size.substr(0, cross)).value_or(0);
  options.height = cross == std::string::npos ? 0 : ParseInt(size.substr(cross + 1)).value_or(0);
  if (options.width <= 0 || options.height <= 0) {
    throw std::invalid_argument("--size takes a width and a height, like 432x960");
  }
}

}  // namespace

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options{.saveDir = UserDataFolder(), .remoteSettings = AssetPath("remote-settings.json")};
  CLI::App flags{"Dustvane Cowboy: a cowboy cover shooter. The left mouse button is your finger.",
                 "dustvane"};
  flags.add_option("--save-dir", options.saveDir, "Where progress is kept (default: your data folder)")
      ->type_name("DIR");
  flags
      .add_option("--remote-settings", options.remoteSettings,
                  "The settings (default: assets/remote-settings.json)")
      ->type_name("FILE");
  flags
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { ReadSize(size, options); },
          "The window's size (default: 432x960)")
      ->type_name("WxH");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << flags.help();
    return std::nullopt;
  }
  return options;
}
