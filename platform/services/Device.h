#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Service.h"

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// The phone as the game sees it: its vibration motor, its network, its permissions and its browser. On a
// desktop it answers as a recent, connected and willing phone would; tests set the public fields.
class Device : public Referent {
 public:
  static Device& Get() { return Service<Device>(); }
  Device();

  // Does nothing while haptics are off.
  void Vibrate();
  int Vibrations() const { return _vibrations; }

  // Only a web address is opened, and an empty one opens nothing. It is recorded in the ServiceLog as kind
  // "address".
  void OpenAddress(const std::string& address);
  // From now on addresses also go to the system's browser.
  void UseSystemBrowser() { _useSystemBrowser = true; }

  bool HasPermission(std::string_view permission) const { return grantedPermissions.contains(permission); }
  // The answer comes at the start of the next frame, if `owner` is still there.
  void RequestPermission(std::string permission, const Referent& owner,
                         std::function<void(PermissionAnswer)> hear);

  bool hapticsEnabled = true;
  // The services all run on this machine, so they are reachable whatever its network does.
  bool networkReachable = true;
  int apiLevel = 34;
  PermissionAnswer permissionAnswer = PermissionAnswer::Granted;
  std::set<std::string, std::less<>> grantedPermissions;

 private:
  struct Request {
    std::string permission;
    Ref<const Referent> owner;
    std::function<void(PermissionAnswer)> hear;
  };

  void AnswerRequests();

  int _vibrations = 0;
  bool _useSystemBrowser = false;
  std::vector<Request> _requests;
};
