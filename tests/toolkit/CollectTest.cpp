/*
 * Checks how coins, score icons and stocked items travel and are counted. The fixture lays out a
 * camera, a canvas for the icons and a world with the chest they start from, and coins made from
 * the template journal their landing. Tests ask for flights, let a chosen time pass and compare
 * the journal, the active children and the stock numbers.
 */
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiText.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/collect/CoinCollectController.h"
#include "toolkit/collect/CollectSystem.h"
#include "toolkit/collect/Stocker.h"
#include "toolkit/collect/StockerTransfer.h"

namespace {

using testing::ElementsAre;

class Collecting : public RuntimeTest {
 protected:
  Collecting() {
    Make<Camera>([](Camera& camera) { camera.Object().tag = "MainCamera"; });
  }

  // Idle pool icons and empty slots stay children but are inactive, so counting the active ones
  // tells what a player would see.
  static int ShownUnder(const SceneObject& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::ActiveSelf));
  }

  Stocker& MakeStock(int items, int limit) {
    // Stock numbers, limit and slots are set before the component wakes. There is one slot per
    // unit of the limit, even when more items than that are asked for at the start.
    return Make<Stocker>([&](Stocker& stock) {
      stock._StartStockNumber = items;
      stock._MaxStockLimit = CreateAsset<KRVIntVariables>("Limit", limit);
      for (int i = 0; i < limit; ++i)
        stock.StockObjects.emplace_back(stock.Object().AddChild("Slot").Add<StockChecker>());
    });
  }

  SceneObject& canvas = Make<Canvas>().Object();
  SceneObject& world = CreateObject("World");
  SceneObject& chest = world.AddChild("Chest", {0, 0, 10});
  ObjectTemplate& icon = CreateTemplate(
      "Coin", [this](SceneObject& coin) { Record(coin.Add<CoinMove>().CompletedEvent, "landed"); });
};

TEST_F(Collecting, CoinsFlyFromThePoolAndRequestsBeyondItAreDropped) {
  auto& coins = canvas.AddChild("Coins").Add<CoinCollectController>();
  coins.Image = icon;
  coins.TargetPoint = canvas.AddChild("Counter", {300, 1000, 0});
  coins.SpawnPoolNumber = 2;
  coins.SpawnInPoint(chest);  // before there is a pool
  RunSeconds(2.1f);
  // The pool holds two, so the third request finds no free coin and is dropped rather than queued.
  for (int request = 0; request < 3; ++request) coins.SpawnInPoint(chest);
  // No frame has passed since the request. The chest lies straight ahead of the camera, so its
  // place on the canvas is the centre.
  EXPECT_THAT(coins.SpawnedImage[0]->Position(), IsNear(Vec3{0}, 1));
  RunSeconds(0.6f);
  EXPECT_THAT(journal, ElementsAre("landed", "landed"));
  EXPECT_THAT(coins.SpawnedImage[0]->Position(), IsNear(Vec3{300, 1000, 0}));

  coins.SpawnWithNumber(canvas);
  RunSeconds(4);
  // Ten more landings join the first two. Ten flights from a pool of two mean that coins are used
  // again after they land.
  EXPECT_EQ(journal.size(), 12u);
  EXPECT_EQ(ShownUnder(coins.Object()), 0);
}

TEST_F(Collecting, AnEffectShowsAnIconForEachPointUpToItsPoolAndOverlappingCountsAddUp) {
  auto& effect = canvas.AddChild("Effect").Add<CollectSystem>();
  effect.StartPoint = chest;
  effect.TargetPoint = world.AddChild("Purse", {1, 3, 10});
  effect.ImagePrefab = icon;
  effect.TotalScore = CreateAsset<KRVIntVariables>("Total", 100);
  effect.LevelScore = CreateAsset<KRVIntVariables>("Earned", 7);
  effect.ScoreText = Make<UiText>();
  RunFrames();
  effect.MoveStartActivate();
  RunSeconds(0.5f);
  EXPECT_EQ(ShownUnder(effect.Object()), 7);
  // The first 7 icons are still in flight. Adding 35 would make 42, but the pool caps what is
  // shown at 20.
  effect.LevelScore->Value = 35;
  effect.MoveStartActivate();
  RunFrames();
  EXPECT_EQ(ShownUnder(effect.Object()), 20);

  ASSERT_TRUE(RunUntil([&] { return !effect._moveStart; }));
  // The score counts points and not icons: 100 + 7 + 35 = 142, although far fewer icons flew.
  EXPECT_EQ(effect.ScoreText->Text(), "142");
}

TEST_F(Collecting, AStockStopsAtItsLimitAndAtNothing) {
  Stocker& stock = MakeStock(5, 3);
  Record(stock.AddedEvent, "added");
  Record(stock.RemovedEvent, "removed");
  Record(stock.ReachMaximum, "full");
  Record(stock.ReachMinumum, "empty");
  // The starting stock is put in during the first frames and not on waking, so recorders added
  // after the stock was made still hear it. Of 5 items 3 fit, and "full" comes once.
  RunFrames(2);
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("added", "added", "added", "full"));
  stock.RemoveFromStock(2);
  EXPECT_EQ(ShownUnder(stock.Object()), 1);
  // Four have now been asked for and three existed, so there are three removals. Emptiness is
  // reported twice, since the request beyond the last item is answered with it too.
  stock.RemoveFromStock(2);
  EXPECT_THAT(journal, ElementsAre("removed", "removed", "removed", "empty", "empty"));
}

TEST_F(Collecting, ATransferFliesItemsToWhoeverEntersUntilHeIsFull) {
  Stocker& shelf = MakeStock(3, 3);
  Stocker& bag = MakeStock(0, 2);
  bag.StockerId = "Bag";
  auto& transfer = Make<StockerTransfer>();
  transfer._CurrentStocker = shelf;
  transfer.AutoTargetStockerFinder = true;
  transfer.TargetStockerId = "Bag";
  transfer.TransferThisObject = CreateTemplate("Item", [](SceneObject&) {});
  transfer.LerpSpeed = CreateAsset<KRVFloatVariables>("Flight", 0.5f);
  transfer.InvokeRepeatTime = CreateAsset<KRVFloatVariables>("Repeat", 1.f);
  Record(transfer.NoStockMore, "refused");
  transfer.PlayerEnter(bag.Object());
  RunSeconds(0.25f);
  // The first item has left the shelf but is still in its half second of flight, so it is counted
  // in neither stock.
  EXPECT_EQ(std::pair(shelf._CurrentStockNumber, bag._CurrentStockNumber), std::pair(2, 0));
  RunSeconds(2);
  transfer.PlayerExit();
  RunSeconds(2);
  // Items leave 1 s apart. Two reach the bag, which is then full, and the third attempt is refused
  // before he leaves, so one item stays on the shelf.
  EXPECT_EQ(std::pair(shelf._CurrentStockNumber, bag._CurrentStockNumber), std::pair(1, 2));
  EXPECT_THAT(journal, ElementsAre("refused"));
}

}  // namespace
