#pragma once

#include "platform/scene/Component.h"

// Loads the banner, if remote settings allow one.
class BannerLoad : public Component {
 public:
  void LoadBanner();

 private:
  void OnDisable() override;

  void LogLoaded();
};
