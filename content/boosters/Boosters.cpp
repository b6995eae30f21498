/*
 * Reads the booster table into a list of assets, kept in row order, and looks boosters up by a
 * part of their name. Construction makes an asset and a button template from each row, then
 * refuses a table without rows. OfKind scans that same list afterwards.
 */
#include "content/boosters/Boosters.h"

#include "content/player/BoosterGear.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/AssetFiles.h"
#include "platform/text/Json.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr char kTable[] = "tables/boosters.json";
constexpr Vec2 kIconSize{200, 200};

BoosterData& ReadBooster(const Json& row) {
  row.AllowOnly({"name", "icon", "scale"});
  const std::string name = row["name"].Text();
  const std::string icon = row["icon"].Text();
  auto& booster = CreateAsset<BoosterData>(name);
  booster._BoosterName = name;
  booster._Scale = row["scale"].Float();
  booster._BoosterImage = Sprite::Named(icon, kIconSize);
  // The lambda holds its own copy of icon, so building a button does not depend on this function's
  // locals.
  booster.BoosterButton =
      CreateTemplate(name, [icon](SceneObject& button) { BuildBoosterButton(button, icon); });
  return booster;
}

}  // namespace

Boosters::Boosters(const Catalog&) : list(CreateAsset<BoosterDataList>("Boosters")) {
  const Json table = Json::Load(kTable);
  for (const Json& row : table["boosters"].Items()) list->_BoosterDatas.push_back(ReadBooster(row));
  if (list->_BoosterDatas.empty()) table["boosters"].Refuse("expected at least one booster");
}

// Case matters, and the first match in table order wins.
BoosterData& Boosters::OfKind(std::string_view word) const {
  for (const Ref<BoosterData>& booster : list->_BoosterDatas) {
    if (booster->_BoosterName.find(word) != std::string::npos) return *booster;
  }
  throw DataError(std::string{kTable} + ": no booster's name contains " + std::string{word});
}
