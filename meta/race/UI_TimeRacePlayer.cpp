/*
 * Fills one row from a race player's record, then animates its bar. Init writes the texts and
 * sprites and starts the bar from empty; SetProgressBar notes the run's ends and start time, and
 * OnFrame moves the bar along them until the fill time has passed. Image, text and object
 * references are tested before use, so a row may lack some of these parts.
 */
#include "meta/race/UI_TimeRacePlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/math/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace OstraGames::Internal::MetaSystems {

namespace {

// Without a sprite the image keeps the one it has.
void SetSprite(const Ref<UiImage>& image, const Ref<Sprite>& sprite) {
  if (image && sprite) image->SetSprite(sprite);
}

// A race of no levels counts as complete, which also avoids a division by zero: 3 of 10 gives 0.3,
// 0 of 0 gives 1.
float Fraction(int levels, int maxLevels) {
  return maxLevels > 0 ? static_cast<float>(levels) / static_cast<float>(maxLevels) : 1.f;
}

}  // namespace

// The player must not be null: its fields are read at once.
void UI_TimeRacePlayer::Init(std::shared_ptr<TimeRacePlayer> player, int maxLevels, int rank) {
  Player = std::move(player);
  SetRank(rank);
  SetLevels(Player->LevelsCompleted, maxLevels);
  if (_nameText) {
    // Names are shown as plain text, so markup characters in one cannot restyle it.
    _nameText->SetReadsMarkup(false);
    _nameText->SetText(Player->Name);
    if (Player->IsLocalPlayer) _nameText->color = _playerNameColor;
  }
  SetSprite(_background, _defaultBackgroundSprite);
  SetSprite(_progressBarFill, Player->IsLocalPlayer ? _greenBarSprite : _defaultBarSprite);
  SetSprite(_arrowImage, _defaultArrowSprite);
  if (_localPlayerHighlight) _localPlayerHighlight->Object().SetActive(Player->IsLocalPlayer);
  SetProgressBar(0, Fraction(Player->LevelsCompleted, maxLevels));
}

void UI_TimeRacePlayer::SetRank(int rank) {
  if (_badgeImage && !_badgeSprites.empty()) {
    // Ranks count from 0. With three badges, rank 5 takes the sprite at index 2 and reads "6"; a
    // negative rank takes the first sprite.
    _badgeImage->SetSprite(
        _badgeSprites[std::min(static_cast<size_t>(std::max(rank, 0)), _badgeSprites.size() - 1)]);
  }
  if (_badgeText) _badgeText->SetText(ToText(rank + 1));
}

void UI_TimeRacePlayer::SetLevels(int levelsCompleted, int maxLevels) {
  if (_levelsText) _levelsText->SetText(fmt::format("{}/{}", levelsCompleted, maxLevels));
}

void UI_TimeRacePlayer::SetProgressBar(float start, float end) {
  _fillStartProgress = start;
  _fillEndProgress = std::min(end, 1.f);
  _fillStartTime = Time::Now();
  _animatingFill = true;
  // Drawn now, so that the old fill does not linger until the next frame.
  ShowProgress(start);
}

// Call it after Init and SetRank, which put the usual sprites back.
void UI_TimeRacePlayer::ShowGreyVisuals() {
  SetSprite(_background, _greyBackgroundSprite);
  SetSprite(_badgeImage, _greyBadgeSprite);
  SetSprite(_progressBarFill, _greyBarSprite);
  SetSprite(_arrowImage, _greyArrowSprite);
}

void UI_TimeRacePlayer::OnFrame() {
  if (!_animatingFill) return;
  const float elapsed = Time::Now() - _fillStartTime;
  const float t = _fillDuration > 0 ? elapsed / _fillDuration : 1.f;
  ShowProgress(_fillStartProgress +
               (_fillEndProgress - _fillStartProgress) * _fillCurve.At(std::min(t, 1.f)));
  // Cleared only after drawing, so the last step lands on the curve's end even when a frame
  // overshoots.
  if (elapsed >= _fillDuration) _animatingFill = false;
}

void UI_TimeRacePlayer::ShowProgress(float progress) {
  // Never quite empty, so that the arrow's scale stays finite.
  const float shown = std::clamp(Clamp01(progress), 0.01f, 1.f);
  if (_progressBarRect) {
    const Vec3 scale = _progressBarRect->LocalScale();
    _progressBarRect->SetLocalScale({shown, scale.y, scale.z});
  }
  if (_arrowRect) {
    const Vec3 scale = _arrowRect->LocalScale();
    // Undoes the stretch that the arrow inherits from the bar: at a quarter full the bar's scale
    // is 0.25 and the arrow's 4.
    _arrowRect->SetLocalScale({1 / shown, scale.y, scale.z});
  }
}

}  // namespace OstraGames::Internal::MetaSystems
