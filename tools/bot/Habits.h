// What the bot does on each screen. A habit returns true when it found its screen and did something; it then
// has run at least one frame.
#pragma once

class Bot;

// Tries the habits in order of urgency, up to the first that acts.
bool FollowHabits(Bot& bot);

bool TouchAtRandom(Bot& bot);
bool SitThroughAds(Bot& bot);
bool AnswerPreLevelWindows(Bot& bot);
bool ClaimWinnings(Bot& bot);
bool RecoverFromFail(Bot& bot);
bool FollowTabTutorial(Bot& bot);
bool ChooseBoosters(Bot& bot);
bool AnswerOffers(Bot& bot);
bool CollectGifts(Bot& bot);
// The login strip's day and the finished daily quests, when their badges call.
bool ClaimLoginDay(Bot& bot);
bool ClaimQuests(Bot& bot);
bool TendGuns(Bot& bot);
bool StartBattle(Bot& bot);
bool UseBoosters(Bot& bot);
bool Fight(Bot& bot);
bool OpenChests(Bot& bot);
// A house scene: mend it, defend it, take its prize, and go back.
bool TendHouse(Bot& bot);
// Joins each race offered, claims its result and now and then looks at the standings.
bool RunTimeRace(Bot& bot);
// The houses tab: keys into a card, then into a house with work to do. The trail map, now and then.
bool VisitHouses(Bot& bot);
bool LookAtTrail(Bot& bot);
bool FightDuel(Bot& bot);
// The story card and the tutorial windows.
bool ReadCards(Bot& bot);
// The character screen as the win or fail screen offers it, and as an errand at home.
bool AnswerCharacterOffer(Bot& bot);
bool UpgradeCharacter(Bot& bot);
// Now and then he looks at his league, and claims what it offers.
bool VisitLeague(Bot& bot);
