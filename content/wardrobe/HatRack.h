// The hats of assets/tables/hats.json, as a section of the catalog. The player starts with the first. The
// remote hat list, or its local copy, rewrites their prices and unlock levels.
#pragma once

#include <optional>
#include <vector>

#include "content/figures/Hats.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/scene/Component.h"

class Catalog;

struct HatRack {
  explicit HatRack(const Catalog&);

  std::vector<Ref<PlayerPreviewData>> hats;
  std::vector<Hat> models;  // of each of them

  // Which of them the player has on: its place in the list, or -1 for none.
  int WornIndex() const;
  // The model of the hat he has on, for a portrait, which without one shows the hero's own.
  std::optional<Hat> WornModel() const;
};

// Dresses its pictures in the hat that the player has on, as his figures wear it: before its first frame, and
// again whenever he puts on another, in the hat menu or as a prize.
class InWornHat : public Component {
 public:
  const HatRack* rack = nullptr;

 protected:
  // No hat means each hero's own.
  virtual void Dress(std::optional<Hat> hat) = 0;

 private:
  void OnStart() override { OnLateFrame(); }
  void OnLateFrame() override;

  int _dressedIndex = -2;  // not dressed yet
};
