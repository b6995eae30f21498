/*
 * Turns the character table into CharacterData assets, with a list of looks at matching indices
 * and the three upgrade steps. The Json constructor does the work, and the Catalog one loads the
 * file for it. Rows are checked while they are read, so a look that is used twice or a number
 * below its least value is refused at loading.
 */
#include "content/wardrobe/Heroes.h"

#include <algorithm>

#include "content/ui/Portraits.h"
#include "platform/text/Json.h"

namespace {

// In the order of kHeroLooks.
const std::vector<std::string_view> kLookNames{"Drifter",  "Cowgirl", "Sheriff", "Marshal",
                                               "Huntress", "Gambler", "Vaquero"};

// A missing member counts as the least value and passes, so a refusal concerns a number that is
// really in the row.
int AtLeast(int least, const Json& row, std::string_view member) {
  const int value = row.Int(member, least);
  if (value < least) row[member].Refuse("expected at least " + std::to_string(least));
  return value;
}

CharacterData& ReadCharacter(const Json& row, Look look) {
  auto& hero = CreateAsset<CharacterData>(row["look"].Text());
  hero._characterName = row["name"].Text();
  hero._characterSureName = row["surname"].Text();
  hero._characterFullName = hero._characterName + " " + hero._characterSureName;
  hero._characterCodeName = "story." + hero.name;
  hero._characterImage = PortraitOf(look);
  hero._onlyOstraBase = row.Bool("housePrize", false);
  hero._level = row["level"].Int();
  hero._levelIndex = 1;  // as after a level-up
  hero._health = row["health"].Int();
  // One rating starts both speeds, which have separate upgrade steps.
  hero._aimSpeed = hero._reloadSpeed = row["rating"].Float();
  hero._UpdatePrice = row["upgradePrice"].Int();
  hero._unlockLevel = AtLeast(0, row, "unlockLevel");
  hero._BuyPrice = AtLeast(0, row, "stars");
  hero._deadEyeSkill = row.Bool("deadEye", false);
  hero._BonusDamageSkill = AtLeast(0, row, "bonusDamage");
  hero._BonusHealthSkill = AtLeast(0, row, "bonusHealth");
  // A factor starts from 1, which changes nothing, where the bonuses above start from 0.
  hero._BonusReloadSpeedSkill = AtLeast(1, row, "reloadFactor");
  return hero;
}

}  // namespace

Heroes::Heroes(const Catalog&) : Heroes(Json::Load("tables/characters.json")) {}

Heroes::Heroes(const Json& table) : characters(CreateAsset<CharacterDatas>("Characters")) {
  healthStep = table["upgrade"]["health"].Int();
  aimStep = table["upgrade"]["aim"].Float();
  reloadStep = table["upgrade"]["reload"].Float();

  for (const Json& row : table["characters"].Items()) {
    row.AllowOnly({"look", "name", "surname", "level", "health", "rating", "upgradePrice", "stars",
                   "unlockLevel", "housePrize", "deadEye", "bonusDamage", "bonusHealth", "reloadFactor"});
    // The name's index picks from kHeroLooks, so both lists must keep the same order; at() throws
    // beyond the end.
    const Look look = kHeroLooks.at(row["look"].IndexIn(kLookNames));
    // The look names the character's preference keys.
    if (std::ranges::count(looks, look) > 0) row["look"].Refuse("expected a look of his own");
    looks.push_back(look);
    // Added together with the look, since the portraits find a character's look by his index.
    characters->characterDatas.push_back(ReadCharacter(row, look));
  }
  // Must come before front(), which needs at least one character.
  if (looks.empty()) table["characters"].Refuse("expected at least one character");
  CharacterData& first = *characters->characterDatas.front();
  first._unlocked = first._selected = true;
}
