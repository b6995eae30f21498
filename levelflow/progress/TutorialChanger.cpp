/*
 * Acts once on waking: levels 36 and 37 get the second variant, 41 and above the third, and other
 * levels leave player and scene untouched.
 */
#include "levelflow/progress/TutorialChanger.h"

#include "battle/player/PlayerController.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/scene/Visibility.h"

void TutorialChanger::OnWake() {
  const int level = _saveLoadManager->_OutputSceneIndexNumber;
  const bool secondVariant = level == 36 || level == 37;
  const bool thirdVariant = level >= 41;
  if (!secondVariant && !thirdVariant) return;
  _playerController->_pistol = false;
  _playerController->_Rifle = true;
  Hide(Tutorial01);
  Show(Tutorial02, secondVariant);
  if (thirdVariant) Show(Tutorial03);
}
