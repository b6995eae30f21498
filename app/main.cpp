/*
 * Starts the game and turns its failures into an exit code. The options lead to the save store,
 * the window, the runtime and the services, and then the host runs the launched game. A standard
 * exception from any of these steps ends as one line on stderr and code 1; asking for help ends
 * with 0.
 */
#include <fmt/core.h>

#include <random>

#include "app/Options.h"
#include "content/Game.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/Speaker.h"
#include "platform/host/Host.h"
#include "platform/host/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/storage/PreferenceStore.h"

namespace {

void Play(const Options& options) {
  // First, so that a second copy of the game on the same folder is refused before it opens a window.
  const auto store = std::make_shared<PreferenceStore>(options.saveDir);
  Window window{"Dustvane Cowboy", options.width, options.height};
  Runtime runtime{std::random_device{}()};
  // Declared after the window and the runtime it is given, so it is destroyed before them.
  Host host{window, runtime};

  WallClock::FollowSystem();
  Device::Get().UseSystemBrowser();
  ServiceLog::WriteTo(options.saveDir + "/services.jsonl");
  Service<AudioService>().Connect(Speaker::OpenDevice());
  RemoteSettings::FetchFromFile(options.remoteSettings);

  LaunchGame(store);
  host.Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (const auto options = ReadOptions(argc, argv)) Play(*options);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dustvane: {}\n", failure.what());
    return 1;
  }
}
