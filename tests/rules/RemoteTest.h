// The base of tests that need the remote-settings manager.
#pragma once

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/services/RemoteSettings.h"
#include "tests/support/RuntimeTest.h"

class RemoteTest : public RuntimeTest {
 protected:
  // The manager, started, and still on its initial values.
  OstraRemoteConfigManager& StartManager(
      const std::function<void(OstraRemoteConfigManager&)>& configure = {}) {
    auto& manager = Make<OstraRemoteConfigManager>(configure);
    RunFrames();
    return manager;
  }

  OstraRemoteConfigManager& StartManagerWith(std::string_view settings) {
    auto& manager = StartManager();
    RemoteSettings::InitializeWith(settings);
    return manager;
  }
};
