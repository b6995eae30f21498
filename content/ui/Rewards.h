// The kit's pieces for granting things: icons that fly to a counter, and buttons that offer a video.
#pragma once

#include <string>
#include <string_view>

#include "content/ui/Kit.h"
#include "core/ads/OstraAdIntegration.h"
#include "levelflow/widgets/UIAnimation.h"

namespace kit {

// The template of one flying icon.
Ref<ObjectTemplate> FlyingIcon(const std::string& icon);

// A flight of that icon ("money", "star", "hammer", "key") which starts at `position` and chimes as each one
// lands. It has five icons and no target until it is told otherwise, and flies only while it is active.
UIAnimation& Flight(SceneObject& parent, const std::string& icon, Vec2 position = {});

// Has the button request a rewarded video; wire the reward to the result's `RWSuccessEvent`. With an empty
// placement the request is left to the rules. The button greys out and explains itself when there is no
// video, and a video that fails shows the currency hub's notice. Adds one child.
OstraAdIntegration& OfferVideo(UiButton& button, const std::string& placement);

// A burst from `position` whenever the parent is shown.
void Confetti(SceneObject& parent, Vec2 position);

}  // namespace kit
