#pragma once

#include <optional>
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Service.h"

enum class AdValue { Normal, High };

// How a rewarded video ends. A paid video also reports closed, after paying.
enum class VideoEnding { Paid, ClosedEarly, Failed };

// The publisher's ads, served on this machine. An ad is a card that names its placement and holds game time
// while it shows; content draws the card. Without a card, or with a scripted ending, an ad is over at the
// start of the next frame. Requests are recorded in the ServiceLog as kinds "video", "interstitial" (both
// named by their placement) and "banner".
class AdService : public Referent {
 public:
  // In real time. A video pays when it has run this long, and an interstitial closes itself.
  static constexpr float kAdSeconds = 2;

  struct Ad {
    bool isVideo;
    std::string placement;
    float secondsShown = 0;
  };

  static AdService& Get() { return Service<AdService>(); }
  AdService();

  // The kit initializes at the start of its first frame.
  bool IsInitialized() const { return _initialized; }

  // A high-value ad is ready from its load until it is shown.
  void LoadHighValueVideo() { _highValueVideoLoaded = true; }
  void LoadHighValueInterstitial() { _highValueInterstitialLoaded = true; }
  bool IsVideoReady(AdValue value) const;
  bool IsInterstitialReady(AdValue value) const;

  // A video that is not ready reports `ShowFailed`; an interstitial that is not ready reports nothing. While
  // one ad shows a further request is dropped, except that a video takes an interstitial's place.
  void ShowVideo(const std::string& placement, AdValue value);
  void ShowInterstitial(const std::string& placement, AdValue value);

  // A standard-size banner with a transparent background, at the bottom of the screen.
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  bool IsBannerShown() const { return _bannerLoaded && _bannerWanted; }

  Event<> Initialized;
  // The outcomes of a rewarded video, each with its placement.
  Event<std::string> Rewarded, ShowFailed, Closed;
  Event<bool> VideoAvailabilityChanged;
  Event<> BannerLoaded;

  // The card.

  void UseCard(const Referent& card) { _card = card; }
  // Null while no ad is on the card.
  const Ad* AdOnCard() const { return _ad && !_ending ? &*_ad : nullptr; }
  // The player's close button.
  void CloseAd();
  Event<> CardChanged;

  // For tests and playtests.

  // Every ad from now on ends at once, videos in this way; with nothing, ads go on the card again.
  void ScriptEnding(std::optional<VideoEnding> ending) { _scriptedEnding = ending; }
  // Whether the service has ads to show. High-value ones can be left in stock on their own.
  void SetAvailable(bool available) { SetAvailable(available, available); }
  void SetAvailable(bool normal, bool highValue);

 private:
  void Begin(Ad ad, bool ready);
  void RunCallbacks();
  void End();

  bool _initialized = false;
  bool _normalAvailable = true;
  bool _highValueAvailable = true;
  bool _reportedAvailable = true;
  bool _highValueVideoLoaded = false;
  bool _highValueInterstitialLoaded = false;
  bool _bannerLoading = false;
  bool _bannerLoaded = false;
  bool _bannerWanted = false;
  Ref<const Referent> _card;
  std::optional<Ad> _ad;
  std::optional<VideoEnding> _ending;  // of `_ad`, once it is decided
  std::optional<VideoEnding> _scriptedEnding;
};
