/*
 * Each hit raises the count and sets a new deadline; when one passes, the count returns to zero.
 * With a delay of 1, hits at 0, 0.8 and 1.6 seconds reach 3, and the combo ends at 2.6.
 */
#include "battle/hits/KRV_Combo.h"

#include "battle/player/PlayerController.h"
#include "platform/math/Numbers.h"
#include "platform/ui/UiText.h"

void KRV_Combo::ComboStart(SceneObject& hitObject) {
  if (++IncreaseCurrentCombo > MaxCombo) _playerController->PlayerMaxCombo = MaxCombo = IncreaseCurrentCombo;
  if (IncreaseCurrentCombo == 1) {
    comboStart = true;
  } else if (comboStart) {
    _comboText->SetText(ToText(IncreaseCurrentCombo));
    _TextObject->SetPosition(hitObject.Position());
    _TextObject->SetActive(false);  // so that its animation starts over
    _TextObject->SetActive(true);
    // Otherwise the previous hit's deadline would cut the combo short.
    CancelInvoke("ComboFinish");
  }
  Invoke("ComboFinish", _delayTime, &KRV_Combo::ComboFinish);
}

void KRV_Combo::ComboFinish() {
  comboStart = false;
  IncreaseCurrentCombo = 0;
}
