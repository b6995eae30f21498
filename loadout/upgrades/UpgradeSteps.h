// What the upgrades of weapons and of characters share: the row of pips, and the step by which videos grant
// 1, 2, 3, 1, 2, 3 ... upgrades.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

class ObjectTemplate;
class SceneObject;
class UiImage;
class UiText;

namespace UpgradePips {

// Replaces `pips` by `count` new ones.
void Create(std::vector<Ref<UiImage>>& pips, const ObjectTemplate& pip, SceneObject& parent, int count);
// The last filled pip flashes. The two tweens of the flash before it are stopped and replaced.
void Fill(const std::vector<Ref<UiImage>>& pips, int filled, Color filledColor, Color emptyColor,
          Tween& scaling, Tween& tinting);

}  // namespace UpgradePips

// `step` is 0 to 2, and a video grants one upgrade more than that. `key` is where it is saved.
namespace VideoUpgradeStep {

// Takes the saved step, if there is one, and labels it "X2" or "X3"; a single upgrade has no label.
void ShowSaved(const char* key, int& step, UiText& label);
// Does nothing while the remote settings have the steps switched off.
void Advance(const char* key, int& step, UiText& label);

}  // namespace VideoUpgradeStep
