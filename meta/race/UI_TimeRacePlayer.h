// One row of the race's table, and the progress shown at the end of a won level: the rank's badge, the name,
// the levels won and a bar that fills up towards them.
#pragma once

#include <memory>
#include <vector>

#include "meta/race/TimeRacePlayer.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

class Sprite;
class UiImage;
class UiText;

namespace OstraGames::Internal::MetaSystems {

class UI_TimeRacePlayer : public Component {
 public:
  void Init(std::shared_ptr<TimeRacePlayer> player, int maxLevels, int rank);
  // Past the last badge, the last one serves.
  void SetRank(int rank);
  void SetLevels(int levelsCompleted, int maxLevels);
  // Fractions of the bar, capped at a full bar.
  void SetProgressBar(float start, float end);
  // For the places that win nothing.
  void ShowGreyVisuals();

  Ref<UiImage> _background, _localPlayerHighlight, _badgeImage;
  Ref<UiText> _badgeText, _levelsText, _nameText;
  // The bar grows from its left end; the arrow is its child at the right end.
  Ref<SceneObject> _progressBarRect;
  Ref<UiImage> _progressBarFill;
  Ref<SceneObject> _arrowRect;
  Ref<UiImage> _arrowImage;
  Ref<Sprite> _defaultBackgroundSprite, _greyBackgroundSprite;
  std::vector<Ref<Sprite>> _badgeSprites;  // one for each rank
  Ref<Sprite> _greyBadgeSprite;
  Color _playerNameColor;
  Ref<Sprite> _defaultBarSprite, _greyBarSprite, _greenBarSprite, _defaultArrowSprite, _greyArrowSprite;
  float _fillDuration = 0.8f;  // seconds of game time
  Curve _fillCurve;

  float _fillStartProgress = 0, _fillEndProgress = 0, _fillStartTime = 0;
  bool _animatingFill = false;
  std::shared_ptr<TimeRacePlayer> Player;

 private:
  void OnFrame() override;
  void ShowProgress(float progress);
};

}  // namespace OstraGames::Internal::MetaSystems
