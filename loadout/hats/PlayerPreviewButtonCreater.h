#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class PlayerPreviewData;

// One list of cosmetic items: which of them are owned, and which one is worn.
class PlayerPreviewButtonCreater : public Component {
 public:
  void LoadIndex();
  void SaveIndex();
  // Marks that item worn and every other not, and saves.
  void SelectAsDefault(PlayerPreviewData& item);

  std::string SaveName;  // the preference key of the worn index
  std::vector<Ref<PlayerPreviewData>> _Datas;
  int SelectedIndex = 0;

 private:
  std::string PurchaseKey(int index) const;
};
