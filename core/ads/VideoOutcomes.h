#pragma once

#include <functional>

#include "platform/scene/Ref.h"

// What a screen does when the rewarded video it asked for has ended. Exactly one of these runs: a paid video
// counts as `rewarded` only, so `closed` means closed early. Any may be left out.
struct VideoOutcomes {
  std::function<void()> rewarded = {};
  std::function<void()> failed = {};
  std::function<void()> closed = {};
};

// Listens for the end of the next video, in place of whatever `owner` was listening for. Screens use it
// through MoneyController::RequestVideo.
void HearVideoOutcome(const Referent& owner, VideoOutcomes outcomes);
void StopHearingVideo(const Referent& owner);

// The won levels since the last rewarded video. Enough of them heat the multiplier wheel.
namespace LevelsSinceVideo {

int Count();
void Increase();
void Reset();
bool HeatTheWheel();

}  // namespace LevelsSinceVideo
