// One list of cosmetic items: a button for each, which of them are owned, and which one is worn.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class CharacterPreview;
class MoneyController;
class ObjectTemplate;
class PlayerPreview;
class PlayerPreviewButton;
class PlayerPreviewData;
class SaveLoadManager;

class PlayerPreviewButtonCreater : public Component {
 public:
  static constexpr float kButtonScale = 1.542936f;

  void InAwake() { LoadIndex(); }
  // Builds the buttons under its own object, which lays them out, and wears the saved item again.
  void InStart();  // NOLINT(bugprone-virtual-near-miss): the character buttons call it, in their own order

  void LoadIndex();
  void SaveIndex();
  // Marks that item worn and every other not, and saves.
  void SelectAsDefault(PlayerPreviewData& item);

  std::string SaveName;  // the preference key of the worn index
  Ref<MoneyController> moneyController;
  Ref<SaveLoadManager> saveLoadManager;
  std::vector<Ref<PlayerPreviewData>> _Datas;
  Ref<ObjectTemplate> _PreviewButton;
  Ref<PlayerPreview> playerPreview;
  Ref<CharacterPreview> characterPreview;
  bool Hat = false, Top = false, Bottom = false, Head = false;  // the kind of this list
  int SelectedIndex = 0;
  bool _SetNativeSize = false;
  bool _Lock = false;
  Color _LockColor = kBlack;  // of a locked item's icon
  std::vector<Ref<PlayerPreviewButton>> ButtonList;

 private:
  std::string PurchaseKey(int index) const;
  PlayerPreviewButton& CreateButton(PlayerPreviewData& item);
  void ShowAvailability(PlayerPreviewButton& button) const;
};
