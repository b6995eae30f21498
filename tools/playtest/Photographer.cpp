/*
 * Reduces the live scene to a text signature every few frames and acts when that signature is both
 * steady and new. AfterFrame counts its own calls, so it must run once per frame. Signatures met
 * are kept for the object's life, so a screen that returns is skipped.
 */
#include "tools/playtest/Photographer.h"

#include <filesystem>

#include "battle/player/PlayerController.h"
#include "platform/host/Screen.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControl.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kFramesBetweenLooks = 17;

// Tells screens apart by what is up and what can be pressed. Each level's fight counts as a screen of its
// own.
std::string Signature() {
  std::set<std::string> parts;
  for (const Canvas* canvas : FindAllInScene<Canvas>()) {
    if (canvas->inWorld) continue;
    for (const SceneObject* screen : canvas->Object().Children()) {
      if (screen->ActiveSelf()) parts.insert(screen->name);
    }
  }
  for (const UiControl* control : Sight::Pressables()) parts.insert(control->Object().name);
  // While aiming, the names gathered above are dropped, so changes on the canvases make no new
  // screens within one fight.
  const auto* player = FindInScene<PlayerController>();
  if (player && player->_shootZoom && !player->_slowMotionLastBulletActive && !player->Success &&
      !player->IsDead)
    parts = {"aiming", Service<Scenes>().ActiveName()};

  std::string signature;
  for (const std::string& part : parts) signature += part + ' ';
  return signature;
}

}  // namespace

Photographer::Photographer(std::string folder) : _folder(std::move(folder)) {
  if (!_folder.empty()) std::filesystem::create_directories(_folder);
}

void Photographer::AfterFrame() {
  // A screen is judged, and photographed, only while nothing on it scrolls.
  if (++_frames % kFramesBetweenLooks != 0 || !Sight::AtRest()) return;
  const std::string signature = Signature();
  // Two resting looks in a row must agree: a signature first noted at frame 17 is taken up at
  // frame 34 at the earliest. Until then it is not marked as met.
  if (std::exchange(_lastSeen, signature) != signature || !_met.insert(signature).second) return;

  for (const std::string& path : Sight::ClippedTexts()) Log::Error("{}: the text does not show whole", path);
  if (_folder.empty()) return;
  // The signature is already in the set, so numbering starts at 001.
  TakeScreenshot().SavePng(fmt::format("{}/{:03}-{}-{}.png", _folder, _met.size(),
                                       Service<Scenes>().ActiveName(), Sight::ScreenName()));
}
