// The flags of the game's command line.
#pragma once

#include <optional>
#include <string>

struct Options {
  std::string saveDir;
  std::string remoteSettings;
  int width = 432;
  int height = 960;
};

// Nothing when the flags ask for the help, which this prints. Throws, with a reason of one line, on a bad
// flag.
std::optional<Options> ReadOptions(int argc, char** argv);
