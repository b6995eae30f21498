/*
 * Reads the quest table into the book and refuses tables that the rest of the game could not use.
 * Each row of kinds yields one icon and a quest asset for every name it lists, and each login row
 * yields one reward. The checks run as the book is built, so bad data shows at load time.
 */
#include "content/quests/QuestBook.h"

#include "core/economy/MoneyController.h"
#include "meta/quests/DailyReward.h"
#include "meta/quests/QuestData.h"
#include "platform/math/Numbers.h"
#include "platform/text/Json.h"

namespace {

void ReadKind(const Json& row, QuestBook& book) {
  row.AllowOnly({"kind", "icon", "note", "quests"});
  const std::string kind = row["kind"].Text();
  book.iconOfKind[kind] = row["icon"].Text();
  for (const Json& name : row["quests"].Items()) {
    auto& quest = CreateAsset<QuestData>(name.Text());
    // All quests of a row share its kind as their name, which is also the key into iconOfKind.
    quest.QuestName = kind;
    quest.Description = row.Text("note", "");
    book.quests.push_back(quest);
  }
}

LoginReward ReadLoginDay(const Json& row) {
  row.AllowOnly({"currency", "amount"});
  // The first name in the list, money, has index 0. The currency's text also serves as the icon
  // name.
  const bool isMoney = row["currency"].IndexIn({"money", "star"}) == 0;
  return {isMoney ? MoneyType::Money : MoneyType::Star, row["currency"].Text(), row["amount"].Int()};
}

}  // namespace

QuestBook::QuestBook(const Catalog&) {
  const Json table = Json::Load("tables/quests.json");
  table.AllowOnly({"slots", "hours", "minutes", "kinds", "loginDays"});
  slots = table["slots"].Int();
  hours = table["hours"].Int();
  minutes = table["minutes"].Int();
  if (hours * 60 + minutes <= 0) table["hours"].Refuse("a set must last some time");

  for (const Json& row : table["kinds"].Items()) ReadKind(row, *this);
  // The map holds each kind once, so two rows of the same kind count as one here, and the later
  // icon wins.
  if (CountOf(iconOfKind) < slots) table["kinds"].Refuse("expected at least one kind for each slot");

  for (const Json& row : table["loginDays"].Items()) loginDays.push_back(ReadLoginDay(row));
  if (CountOf(loginDays) != DailyReward::kDays) table["loginDays"].Refuse("expected seven days");
}
