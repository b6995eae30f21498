/*
 * Enabled cameras stand in one shared list in the order they were enabled, and leave it when
 * disabled. The leader is sought anew at each call, so a changed priority counts at once.
 */
#include "platform/camera/VirtualCamera.h"

#include <vector>

#include "platform/scene/Service.h"

namespace {

struct EnabledCameras : Referent {
  std::vector<Ref<VirtualCamera>> inOrder;
};

}  // namespace

VirtualCamera* VirtualCamera::Leading() {
  VirtualCamera* leading = nullptr;
  for (const auto& camera : Service<EnabledCameras>().inOrder) {
    if (camera && (!leading || camera->priority >= leading->priority)) leading = camera.Get();
  }
  return leading;
}

void VirtualCamera::OnEnable() { Service<EnabledCameras>().inOrder.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(Service<EnabledCameras>().inOrder, Ref{this}); }
