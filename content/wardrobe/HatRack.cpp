/*
 * Turns the rows of the hat table into assets and keeps a model for each at the same index, so
 * that one position finds both. Which hat is worn is not stored apart but found through the
 * _selected flags. InWornHat compares that position late in the frame and calls Dress when it has
 * changed.
 */
#include "content/wardrobe/HatRack.h"

#include <algorithm>
#include <utility>

#include "content/figures/Hats.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Pictures.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Json.h"
#include "platform/ui/Sprite.h"

namespace {

// From a little above, to show both crown and brim.
const StillShot kIconShot{.width = 384, .height = 384, .angles = {22, 205, 0}};

// Lists the titles in the order of the Hat values, so that a title's index is itself the value.
Hat HatTitled(const Json& title) {
  std::vector<std::string_view> titles;
  for (int hat = 0; hat < kHatCount; ++hat) titles.push_back(HatTitle(Hat{hat}));
  return Hat{title.IndexIn(titles)};
}

PlayerPreviewData& ReadHat(const Json& row) {
  row.AllowOnly({"title", "code", "price", "unlockLevel", "comingSoon"});
  const Hat hat = HatTitled(row["title"]);
  auto& item = CreateAsset<PlayerPreviewData>(row["title"].Text());
  item._title = item.name;
  item._code = row["code"].Int();
  item._price = row["price"].Int();
  item.UnlockLevel = row.Int("unlockLevel", 0);
  item._lock = row.Bool("comingSoon", false);
  // Captures the hat by value, because the lambda may run after this function has returned.
  item._Object =
      CreateTemplate(item.name, [hat](SceneObject& model) { model.Add<MeshRenderer>(HatMesh(hat)); });
  item._scale = Vec3{1};
  item._sprite = Sprite::FromPicture(StillPicture([hat] { return HatMesh(hat); }, kIconShot),
                                     {kIconShot.width, kIconShot.height});
  return item;
}

}  // namespace

HatRack::HatRack(const Catalog&) {
  const Json rows = Json::Load("tables/hats.json")["hats"];
  for (const Json& row : rows.Items()) {
    hats.push_back(ReadHat(row));
    models.push_back(HatTitled(row["title"]));
  }
  // Must come before front(), which is undefined on an empty vector.
  if (hats.empty()) rows.Refuse("expected at least one hat");
  hats.front()->_purchase = hats.front()->_selected = true;
  // By this name the chest room knows that it has been offered the hat he already has.
  hats.front()->_sprite->name = "DefaultHat Variant";
}

int HatRack::WornIndex() const {
  const auto worn = std::ranges::find_if(hats, [](const auto& hat) { return hat->_selected; });
  return worn == hats.end() ? -1 : static_cast<int>(worn - hats.begin());
}

std::optional<Hat> HatRack::WornModel() const {
  const int index = WornIndex();
  return index < 0 ? std::nullopt : std::optional{models.at(index)};
}

void InWornHat::OnLateFrame() {
  const int index = rack->WornIndex();
  // The exchange stores the new index and returns the old one. The start value of -2 matches no
  // result of WornIndex, so the first call dresses the pictures even when no hat is worn and the
  // index is -1.
  if (std::exchange(_dressedIndex, index) != index) Dress(rack->WornModel());
}
