#include "levelflow/progress/LevelProgressController.h"

#include <algorithm>

#include "core/flow/SaveKeys.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr int kColorPulses = 999999;
constexpr float kMarkerDelay = 1;
constexpr float kPortraitScale = 2.7f;
constexpr int kPortraitChild = 1, kDefeatedMarkChild = 2;

Tween PulseWhite(UiImage& icon) {
  return tween::Tint(icon, kWhite, kPulseSeconds).Looped(kColorPulses, LoopKind::Yoyo);
}

Tween PulseScale(SceneObject& object, float from, float to, float seconds) {
  return tween::ScaleFrom(object, from, to, seconds).Looped(kEndless, LoopKind::Yoyo);
}

// Bonus and boss levels stand taller than the rest.
void Heighten(UiImage& icon) {
  icon.Rect().SetPivot({0.5f, 0});
  icon.Object().SetLocalScale({1, 1.3f, 1});
}

UiImage& AddImage(SceneObject& parent, int sceneIndex, Ref<Sprite> sprite, Color color) {
  auto& image = AddRect(parent, "Level_" + ToText(sceneIndex)).Object().Add<UiImage>(sprite, color);
  image.SetNativeSize();
  return image;
}

}  // namespace

bool LevelProgressController::IsBossLevel() const {
  return std::ranges::count(bossLevelIndexes, currentSceneIndex, &BossNameList::BossIndex) > 0;
}

bool LevelProgressController::IsBonusLevel() const {
  return std::ranges::count(bonusLevelIndexes, currentSceneIndex) > 0;
}

bool LevelProgressController::IsThisFirstProgressLevel() const {
  for (int i = 0; i < CountOf(bossLevelIndexes) - 1; ++i) {
    if (bossLevelIndexes[i].BossIndex + 1 == currentSceneIndex) return true;
  }
  return false;
}

int LevelProgressController::PreviousBossIndex() const {
  int previous = 0;
  for (const BossNameList& boss : bossLevelIndexes) {
    if (boss.BossIndex < currentSceneIndex) previous = boss.BossIndex;
  }
  return previous;
}

int LevelProgressController::NextBossIndex() const {
  for (const BossNameList& boss : bossLevelIndexes) {
    if (boss.BossIndex >= currentSceneIndex) return boss.BossIndex;
  }
  return -1;
}

bool LevelProgressController::ReturnBonusLevelBetweenBoss(int levelIndex) const {
  return std::ranges::count(bonusLevelIndexes, levelIndex) > 0 && levelIndex > PreviousBossIndex() &&
         levelIndex < NextBossIndex();
}

int LevelProgressController::ReturnNextBonusPictures() const {
  const auto next = std::ranges::find(bossLevelIndexes, NextBossIndex(), &BossNameList::BossIndex);
  return next == bossLevelIndexes.end() ? 0 : static_cast<int>(next - bossLevelIndexes.begin());
}

// This early, because other components ask their questions in their own start steps.
void LevelProgressController::OnWake() {
  if (!_testMode) currentSceneIndex = Service<Scenes>().ActiveIndex();
}

void LevelProgressController::OnStart() {
  Preferences::SetInt(kBonusLevelKey, IsBonusLevel());
  if (IsThisFirstProgressLevel()) {
    _saveLoadManager->_FirstProgressSceneIndex = _saveLoadManager->_OutputSceneIndexNumber;
    Preferences::SetInt(SaveKeys::kFirstLevelOfBlock, _saveLoadManager->_FirstProgressSceneIndex);
  }
  BuildStrip();
  if (IsBossLevel()) Log::Info("Bu bir boss level!");
}

void LevelProgressController::BuildStrip() {
  if (NextBossIndex() == -1) return;
  for (int scene = GetFirstProgressLevelIndex(); scene < NextBossIndex(); ++scene) AddLevelIcon(scene);
  AddBossIcon();
  AddPortrait();
  SetBackgroundScale();
}

UiImage& LevelProgressController::AddIcon(int sceneIndex) {
  ++CreateLevelIndex;
  return AddImage(*levelProgressBar, sceneIndex, levelSprite, DefaultColor);
}

void LevelProgressController::AddLevelIcon(int sceneIndex) {
  UiImage& icon = AddIcon(sceneIndex);
  _IconsCreated.push_back(icon);
  if (ReturnBonusLevelBetweenBoss(sceneIndex)) {
    AddMarker(icon, BonusSprite, BonusScale, BonusOffsetY);
    Heighten(icon);
  }
  if (sceneIndex < currentSceneIndex) icon.color = completedLevelColor;
  if (sceneIndex != currentSceneIndex) return;
  icon.color = currentLevelColor;
  _SelectedTweenColor = PulseWhite(icon);
  _SelectedTweenScale = PulseScale(icon.Object(), 1, 1.1f, kPulseSeconds);
  CurrentSelectedIndex = CreateLevelIndex;
}

void LevelProgressController::AddBossIcon() {
  UiImage& icon = AddIcon(NextBossIndex());
  Heighten(icon);
  icon.color = IsBossLevel() ? currentLevelColor : nextBossColor;
  if (IsBossLevel()) PulseWhite(icon);
  AddMarker(icon, BossSprite, BossScale, BossOffsetY);
}

void LevelProgressController::AddMarker(UiImage& icon, Ref<Sprite> sprite, float scale, float height) {
  UiImage& marker = AddImage(_canvas->Object(), NextBossIndex(), sprite, kWhite.WithAlpha(0));
  marker.Object().SetLocalScale(scale);
  StartRoutine(PlaceMarker(marker, icon.Object(), height));
}

// Keeping its world pose spares the marker its icon's stretch.
Routine LevelProgressController::PlaceMarker(Ref<UiImage> marker, Ref<SceneObject> icon, float height) {
  co_await Seconds{kMarkerDelay};
  marker->Object().SetParent(icon.Get(), Keep::WorldPose);
  marker->Object().SetLocalPosition({0, height, 0});
  tween::Fade(*marker, 1, 0.5f);
}

void LevelProgressController::AddPortrait() {
  const BossNameList& boss = bossLevelIndexes.at(ReturnNextBonusPictures());
  NextBossProfileImage = _ProfilePictures->Instantiate(levelProgressBar.Get());
  NextBossProfileImage->Child(kPortraitChild).Get<UiImage>().sprite = boss.BossSprite;
  NextBossProfileImage->SetLocalScale(kPortraitScale);
  if (auto* name = NextBossProfileImage->FindInChildren<UiText>()) name->SetText(boss.BossName);
}

void LevelProgressController::SetBackgroundScale() {
  Vec3 scale = _Background->LocalScale();
  scale.x = KRV_Math::Remap(static_cast<float>(CreateLevelIndex), 6, 12, 0.43f, 0.75f);
  _Background->SetLocalScale(scale);
}

void LevelProgressController::FailChangeImage() {
  if (Remote().ProgressPlayerHealthSystem == 0 || _IconsCreated.empty()) return;
  _SelectedTweenColor.Kill();
  _SelectedTweenScale.Kill();
  AddRestartArrow(_IconsCreated.front()->Object());
  for (int i = 0; i < CurrentSelectedIndex; ++i) _IconsCreated[i]->color = currentLevelColor;
  if (CurrentSelectedIndex == 0) return;
  _SelectedTweenScale = PulseScale(_IconsCreated[CurrentSelectedIndex - 1]->Object(), 1, 1.2f, 0.3f);
}

void LevelProgressController::AddRestartArrow(SceneObject& icon) {
  if (ArrowImage) Destroy(*ArrowImage);  // from the fail before a revive
  ArrowImage = ArrowSprite->Instantiate(&icon);
  ArrowImage->SetLocalPosition({0, ArrowOffsetY, 0});
  PulseScale(*ArrowImage, ArrowScaleY, ArrowScaleY + 0.1f, kPulseSeconds);
  tween::MoveLocalY(*ArrowImage, ArrowOffsetY + 10, kPulseSeconds).Looped(kEndless, LoopKind::Yoyo);
}

void LevelProgressController::FixFailCreatedThings() {
  if (!ArrowImage) return;
  ArrowImage->SetActive(false);
  if (CurrentSelectedIndex < CountOf(_IconsCreated)) PulseWhite(*_IconsCreated[CurrentSelectedIndex]);
}

void LevelProgressController::BossIsKilled() {
  if (NextBossProfileImage && NextBossProfileImage->ChildCount() > kDefeatedMarkChild) {
    NextBossProfileImage->Child(kDefeatedMarkChild).SetActive(true);
  }
  if (_DrawSound) _DrawSound->Play(Object());
}

void LevelProgressController::Test() const {
  Log::Info("Return First Level Result: {}", GetFirstProgressLevelIndex());
}
