/*
 * Swaps each late frame's visibility into _visible and logs only on a difference; a renderer never
 * seen logs nothing.
 */
#include "levelflow/widgets/VisibleCheck.h"

#include <utility>

#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

void VisibleCheck::OnLateFrame() {
  const bool visible = Object().Get<Renderer>().IsVisible();
  if (std::exchange(_visible, visible) != visible) Log::Info("{}", visible ? "Visible" : "No Visible!!");
}
