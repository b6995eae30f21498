/*
 * Stands in for the phone's hardware and system dialogs with counters, a log and public fields.
 * Permission requests wait in a queue that a callback, registered in the constructor, empties in
 * each frame's Callbacks phase.
 */
#include "platform/services/Device.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <utility>

#include "platform/scene/Guard.h"
#include "platform/scene/Log.h"
#include "platform/services/ServiceLog.h"

Device::Device() {
  RunEveryFrame(Phase::Callbacks, *this, [this] { AnswerRequests(); });
}

void Device::Vibrate() {
  if (hapticsEnabled) ++_vibrations;
}

void Device::OpenAddress(const std::string& address) {
  if (address.empty()) return;
  // Anything else could name a local program, or pass for an option of the opener.
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    Log::Warning("\"{}\" is not a web address, and is not opened.", address);
    return;
  }
  ServiceLog::Record("address", address);
  if (_useSystemBrowser && SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("{} could not be opened: {}", address, SDL_GetError());
  }
}

void Device::RequestPermission(std::string permission, const Referent& owner,
                               std::function<void(PermissionAnswer)> hear) {
  _requests.push_back({std::move(permission), owner, std::move(hear)});
}

void Device::AnswerRequests() {
  // The queue is emptied before the handlers run, so a handler may ask again; its request waits
  // for the next call.
  for (const Request& request : std::exchange(_requests, {})) {
    // Granted before the handler is called, so HasPermission already holds inside it.
    if (permissionAnswer == PermissionAnswer::Granted) grantedPermissions.insert(request.permission);
    if (request.owner) Guarded(request.owner, [&] { request.hear(permissionAnswer); });
  }
}
