/*
 * Draws the row of pips for an upgrade level and keeps the saved step that decides how many
 * upgrades a video grants. Create must come before Fill, which colours the pips it is given.
 * ShowSaved and Advance both read the step through SavedStep, so it stays in range.
 */
#include "loadout/upgrades/UpgradeSteps.h"

#include <algorithm>

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr float kPipScale = 0.75f, kFlashScale = 0.9f, kFlashSeconds = 0.5f;
constexpr int kVideoSteps = 3;

int SavedStep(const char* key, int fallback) {
  // A saved value outside 0 to 2 is pulled to the nearer end, so 7 becomes 2.
  return std::clamp(Preferences::GetInt(key, fallback), 0, kVideoSteps - 1);
}

}  // namespace

void UpgradePips::Create(std::vector<Ref<UiImage>>& pips, const ObjectTemplate& pip, SceneObject& parent,
                         int count) {
  for (const Ref<UiImage>& old : pips) Destroy(old->Object());
  pips.clear();
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = pip.Instantiate(&parent);
    Show(copy);
    pips.push_back(copy.Get<UiImage>());
  }
}

void UpgradePips::Fill(const std::vector<Ref<UiImage>>& pips, int filled, Color filledColor, Color emptyColor,
                       Tween& scaling, Tween& tinting) {
  // A flash still running would go on changing its pip's colour and scale after the loop has reset
  // them.
  scaling.Kill();
  tinting.Kill();
  for (int i = 0; i < CountOf(pips); ++i) {
    UiImage& pip = *pips[i];
    pip.color = i < filled ? filledColor : emptyColor;
    pip.Object().SetLocalScale(kPipScale);
    // With five pips and filled at 3, pips 0 to 2 are filled, 3 and 4 are empty, and pip 2
    // flashes. At 0, or above the number of pips, none flashes.
    if (i + 1 != filled) continue;
    pip.color = kWhite;
    tinting = tween::Tint(pip, filledColor, kFlashSeconds);
    scaling = tween::ScaleFrom(pip.Object(), kFlashScale, kPipScale, kFlashSeconds);
  }
}

void VideoUpgradeStep::ShowSaved(const char* key, int& step, UiText& label) {
  step = SavedStep(key, step);
  label.SetText("X" + ToText(step + 1));
  Show(label.Object(), step > 0);
}

void VideoUpgradeStep::Advance(const char* key, int& step, UiText& label) {
  if (!Remote().RWUpgradeButtons_is_enable) return;
  // The step runs 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. ShowSaved then reads it back into
  // `step`.
  Preferences::SetInt(key, (SavedStep(key, step) + 1) % kVideoSteps);
  ShowSaved(key, step, label);
}
