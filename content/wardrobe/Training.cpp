/*
 * Reads the stat table into shared assets, one stat per row, and refuses list numbers that aren't
 * above 0 and lists whose lengths don't match.
 */
#include "content/wardrobe/Training.h"

#include "platform/text/Json.h"

namespace {

KRVFloatListVariables& ReadList(const Json& list, std::string name) {
  auto& asset = CreateAsset<KRVFloatListVariables>(std::move(name));
  for (const Json& item : list.Items()) {
    if (item.Float() <= 0) item.Refuse("expected a number above 0");
    asset.AddNewValue(item.Float());
  }
  return asset;
}

Training::Stat ReadStat(const Json& table, const std::string& name) {
  const Json row = table[name];
  const Training::Stat stat{name, CreateAsset<KRVIntVariables>(name),
                            ReadList(row["prices"], name + "Prices"),
                            ReadList(row["values"], name + "Values")};
  // A price leads from one level to the next, so 3 prices join levels 0 to 3 and need 4 values.
  if (stat.values->Value.size() != stat.prices->Value.size() + 1) {
    row["values"].Refuse("expected one more than there are prices");
  }
  return stat;
}

}  // namespace

Training::Training(const Catalog&) {
  const Json table = Json::Load("tables/stats.json");
  life = ReadStat(table, "Life");
  aim = ReadStat(table, "AimSpeed");
  reload = ReadStat(table, "ReloadSpeed");
  bandagePrice = table["bandagePrice"].Int();
}
