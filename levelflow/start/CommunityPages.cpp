// UiWindowManager: the window that invites the player to the two community pages.
#include <algorithm>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"

namespace {

// Together with the remainder test in OfferCommunityPages this gives levels 21, 41, 61 and so on;
// level 1 passes that test but lies below the minimum.
constexpr int kFirstLevel = 16, kEveryLevels = 20;
constexpr int kVisitReward = 3;
constexpr int kCard = 1;  // the window's child that holds the pages

// The member pointers hold what differs between the pages, so one loop and one click handler serve
// both.
struct Page {
  const char* visitedKey;
  std::string UiWindowManager::*address;
  void (PlayerController::*reward)(int amount);
  int button, rewardBadge, doneMark;  // children of the card
};

constexpr Page kPages[] = {
    {"FacebookPrizeURL", &UiWindowManager::firstCommunityAddress, &PlayerController::IncreaseHealNumber, 1, 5,
     7},
    {"DiscordPrizeURL", &UiWindowManager::secondCommunityAddress, &PlayerController::IncreaseDeadEye, 2, 4,
     6},
};

// The key's presence is what counts, not its value.
bool Visited(const Page& page) { return Preferences::Has(page.visitedKey); }

void ShowIfVisited(const Page& page, SceneObject& card) {
  if (!Visited(page)) return;
  card.Child(page.rewardBadge).SetActive(false);
  card.Child(page.doneMark).SetActive(true);
}

void Visit(const Page& page, const UiWindowManager& windows) {
  Device::Get().OpenAddress(windows.*page.address);
  // The reward is paid on the first visit only, so this test has to come before the key is
  // written. Later clicks still open the page.
  if (!Visited(page)) ((*windows._playerController).*page.reward)(kVisitReward);
  Preferences::SetInt(page.visitedKey, 1);
}

}  // namespace

void UiWindowManager::OfferCommunityPages() {
  if (LevelNumber() % kEveryLevels != 1 || LevelNumber() < kFirstLevel) return;
  // The window stops coming once both pages have been visited; with one left it still comes.
  if (_enemyLevelManager->_IsHouseLevel || std::ranges::all_of(kPages, Visited)) return;

  SceneObject& window = SocialMediaWindow->Instantiate(&UICanvas03->Object());
  const auto close = [&window] { Destroy(window); };
  PartAt<UiButton>(window, {2}).Clicked.Add(window, close);
  PartAt<UiButton>(window, {kCard, 3}).Clicked.Add(window, close);
  SceneObject& card = window.Child(kCard);
  for (const Page& page : kPages) {
    // Marks pages visited in an earlier session; the click handler repeats the call so that a new
    // visit shows at once.
    ShowIfVisited(page, card);
    // Holding the page by reference is sound because the table is static and outlives this call.
    PartAt<UiButton>(card, {page.button}).Clicked.Add(*this, [this, &page, &card] {
      Visit(page, *this);
      ShowIfVisited(page, card);
    });
  }
}
