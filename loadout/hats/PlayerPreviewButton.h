// One cosmetic item's button: a press tries the item on, and it is bought or worn after a confirm.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class CharacterPreview;
class KRV_AudioEvent;
class MoneyController;
class PlayerPreview;
class PlayerPreviewButtonCreater;
class PlayerPreviewData;
class UiButton;
class UiImage;
class UiText;

class PlayerPreviewButton : public Component {
 public:
  // An item was bought or is now worn.
  static inline Event<Ref<PlayerPreviewButton>> ClickedButon;
  // A buy was pressed, so every other confirm closes.
  static inline Event<Ref<PlayerPreviewButton>> ConfirmCheck;

  // The presses of the button itself, of its buy button and of its wear button.
  void PreviewSkin();
  void BuySkin();
  void EquipSkin();

  // The confirmed actions. The purchase is refused if the stars have gone since the confirm opened.
  void BuyThisItem();
  void EquipSkinMakeIt();

  void CheckPurchaseOrNotAndSelectDefaultOne();
  void EquipThis(Ref<PlayerPreviewButton> /*button*/) { CheckPurchaseOrNotAndSelectDefaultOne(); }
  void CheckSituationWhenClickedOneButton(Ref<PlayerPreviewButton> button) { EquipThis(button); }
  void CheckConfirmButton(Ref<PlayerPreviewButton> button);
  // For as long as the button lives.
  void ShowLocked(Color iconColor);

  Ref<UiImage> _sprite;
  Ref<UiButton> _equip, _buy, _Confirm;
  Ref<UiText> _priceText;
  Ref<PlayerPreview> playerPreview;
  Ref<PlayerPreviewData> Data;
  Ref<SceneObject> _selection;  // the worn mark
  Ref<PlayerPreviewButtonCreater> playerPreviewButtonCreater;
  Ref<CharacterPreview> characterPreview;
  Ref<MoneyController> moneyController;
  Ref<SceneObject> LockView;
  Ref<UiText> LockUnlockLevel, _comingSoon;
  Ref<KRV_AudioEvent> _BuyButtonSound, _ConfirmButtonSound, _EquipButtonSound;
  int _code = 0;
  bool _Hat = false, _Top = false, _Bottom = false, _Head = false;
  bool _disableSoundStartForWhile = false;  // set once wearing the item may be heard

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  bool _locked = false;
};
