/*
 * Shoots at the buffers of railway cars and checks that a hit drives one head home, squeezes its
 * own spring and lets it return. A watch on each spring keeps the extremes of its length and
 * turns, since the press may be over when the shot returns.
 */
#include "battle/props/Spring.h"
#include "content/models/Buffers.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/FightTest.h"

namespace {

constexpr int kRailwayLevel = 30;

// Keeps the shortest length that a spring was given, and the fewest turns that it showed.
class SpringWatch : public Component {
 public:
  // Starts at the largest float, so the first frame measured replaces it.
  void Reset() { shortest = fewestTurns = std::numeric_limits<float>::max(); }

  float shortest = std::numeric_limits<float>::max();
  float fewestTurns = std::numeric_limits<float>::max();

 private:
  void OnLateFrame() override {
    shortest = std::min(shortest, Object().LocalScale().z);
    fewestTurns = std::min(fewestTurns, Object().Get<MeshRenderer>().material.textureScale.y);
  }
};

using PropsTest = FightTest;

TEST_F(PropsTest, AShotKnocksACarsBufferHomeAndItsSpringThrowsItBackOut) {
  EnterLevel(kRailwayLevel);
  std::vector<SpringPresser*> heads = FindAllInScene<SpringPresser>();
  ASSERT_FALSE(heads.empty());
  std::vector<SpringWatch*> watches;
  for (SpringPresser* head : heads) watches.push_back(&head->spring->Object().Add<SpringWatch>());
  const auto distanceOf = [&](const SpringPresser* head) {
    return glm::distance(head->Object().Position(), player->Object().Position());
  };
  // Nearest first, so the loop below settles on the closest head that can be hit.
  std::ranges::sort(heads, {}, distanceOf);

  // The nearest that the sights can find.
  SpringPresser* struck = nullptr;
  for (SpringPresser* head : heads) {
    // A try that fails may still leave readings, so all watches start afresh and what remains
    // belongs to the last shot.
    for (SpringWatch* watch : watches) watch->Reset();
    if (bot.gunman.ShootAt(head->Object().Get<Collider>())) {
      struck = head;
      break;
    }
  }
  ASSERT_NE(struck, nullptr);
  const SpringWatch& spring = struck->spring->Object().Get<SpringWatch>();
  EXPECT_NEAR(spring.shortest, buffers::kHome, 0.01f);
  EXPECT_LT(spring.fewestTurns, struck->spring->scalesAtFullTension.UVScale - 1);
  // A spring is counted as pressed as soon as it was shorter than its resting length.
  int othersPressed = 0;
  for (const SpringWatch* other : watches)
    othersPressed += other != &spring && other->shortest < buffers::kOut;
  EXPECT_EQ(othersPressed, 0);

  hands.Wait(1);
  EXPECT_NEAR(struck->Object().LocalPosition().z, buffers::kOut, 0.005f);
  EXPECT_NEAR(struck->spring->Object().LocalScale().z, buffers::kOut, 0.005f);
}

}  // namespace
