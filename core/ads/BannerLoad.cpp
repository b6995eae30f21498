/*
 * Asks the ad service for a banner when remote settings allow one, and logs its arrival unless the
 * component has been disabled by then.
 */
#include "core/ads/BannerLoad.h"

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/scene/Log.h"
#include "platform/services/AdService.h"

void BannerLoad::LoadBanner() {
  if (!Remote().banner_is_enable) return;
  AdService::Get().BannerLoaded.AddOnce(*this, &BannerLoad::LogLoaded);
  AdService::Get().LoadBanner();
}

void BannerLoad::OnDisable() { AdService::Get().BannerLoaded.Remove(*this); }

void BannerLoad::LogLoaded() { Log::Info("Banner Loaded successfully"); }
