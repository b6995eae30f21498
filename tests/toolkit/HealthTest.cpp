/*
 * Checks what damage does to a health component: the number left, the events and their order, the
 * bars that show it and the way from a falling weapon to the wounded. The fixture ties one health
 * to a difficulty asset and two bar images, then lets a frame pass. Health starts at 100, and the
 * expected values count from there.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiImage.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/health/Damage.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/health/KRV_Health.h"

namespace {

using testing::ElementsAre;

class Health : public RuntimeTest {
 protected:
  Health() {
    health.Diffuculty = difficulty;
    health.Bar01 = Make<UiImage>();
    health.Bar02 = Make<UiImage>();
    RunFrames();
  }

  template <class Value>
  void RecordValue(Event<Value>& event, std::string name) {
    event.Add(*this, [this, name](Value value) { journal.push_back(fmt::format("{} {}", name, value)); });
  }

  KRV_Diffuculty& difficulty = CreateAsset<KRV_Diffuculty>("Difficulty");
  KRV_Health& health = Make<KRV_Health>();
};

TEST_F(Health, DamageIsScaledByTheDifficultyTruncatedAndClamped) {
  const struct {
    // A hit of 7 takes 10, 7, 3 and 0 at difficulties 1 to 4. Negative damage cannot lift health
    // above 100. Two billion still fits an int, but its scaled-up value at difficulty 1 does not,
    // and the result must be 0 and not a wrapped number.
    int difficulty, damage, left;
  } cases[] = {{1, 7, 90}, {2, 7, 93}, {3, 7, 97}, {4, 7, 100}, {2, -50, 100}, {1, 2'000'000'000, 0}};
  for (const auto& [level, damage, left] : cases) {
    health.SetHealthAi(100);
    difficulty.SetDifficulty(level);
    health.HealthDecrease(damage);
    EXPECT_EQ(health.HealthAi(), left) << "difficulty " << level << ", damage " << damage;
  }
}

TEST_F(Health, AHitIsReportedInOrder) {
  // The recorders are added in the reverse of the expected order, so the journal shows the order
  // of raising and not that of subscribing.
  RecordValue(health.GetCurrentHealthNormalized, "share");
  RecordValue(health.GetCurrentHealth, "now");
  RecordValue(health.TakeDamageWithValue, "left");
  Record(health.TakeDamage, "hit");
  RecordValue(health.HealthDecreaseValue, "asked");
  health.HealthDecrease(35);
  EXPECT_THAT(journal, ElementsAre("asked 35", "hit", "left 65", "now 65", "share 0.65"));
}

TEST_F(Health, EachDeathIsRaisedOnceEvenWhenItsListenerDoesMoreDamage) {
  Record(health.Dead, "dead");
  // This listener kills again from inside the event. The death has to be marked before the event
  // is raised, or the calls would go on without end.
  health.Dead.Add(health, &KRV_Health::Kill);
  health.Kill();
  health.Kill();
  EXPECT_THAT(journal, ElementsAre("dead"));

  // Any health gained lifts the dead mark, and with it the next death is announced again.
  health.HealthIncrease(5);
  EXPECT_FALSE(health.isDead);
  health.Kill();
  EXPECT_THAT(journal, ElementsAre("dead", "dead"));
}

// With no room between the two ends, the share of health is taken as none rather than divided by zero.
TEST_F(Health, AHealthWithoutRangeIsDeadAndShowsAnEmptyBar) {
  health.Max = health.Min = 0;
  Record(health.Dead, "dead");
  RecordValue(health.GetCurrentHealthNormalized, "share");
  health.HealthDecrease(1);
  EXPECT_THAT(journal, ElementsAre("share 0", "dead"));
  EXPECT_EQ(health.Bar01->FillAmount(), 0);
}

TEST_F(Health, TheSecondBarHoldsAndThenCatchesUp) {
  health.HealthDecrease(40);
  // The first bar jumps to 60 of 100 at once, while the second still shows the old value after
  // 0.35 s.
  RunSeconds(0.35f);
  EXPECT_FLOAT_EQ(health.Bar01->FillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(health.Bar02->FillAmount(), 1);
  RunSeconds(1);
  EXPECT_NEAR(health.Bar02->FillAmount(), 0.6f, 0.001f);
}

TEST_F(Health, AFallingWeaponHurtsByItsAttackLessTheDefence) {
  auto& receiver = health.Object().Add<KRV_Damageble>();
  receiver.health = health;
  receiver.Defend = 4;
  receiver.MultiplyDamage = 2;
  // The blow lands on a child, and its getter passes it on to the receiver on the parent.
  SceneObject& body = health.Object().AddChild("Body");
  body.Add<BoxCollider>();
  body.Add<KRV_DamageGetter>();

  // A post with nothing to hurt above it still hears the blow.
  SceneObject& post = CreateObject("Post");
  post.SetPosition({5, 0, 0});
  post.Add<BoxCollider>();
  Record(post.Add<KRV_DamageGetter>().GetDamage, "post struck");

  auto& axe = CreateAsset<KRV_Weapon>("Axe");
  axe.Attack = 10;
  for (const float x : {0.f, 5.f}) {
    // Tag, weapon and place are set before the axe wakes, so it is complete when it first touches
    // something.
    BuildObject("Axe", nullptr, [&](SceneObject& object) {
      object.tag = "Player";
      object.SetPosition({x, 1.5f, 0});
      object.Add<SphereCollider>();
      object.Add<RigidBody>();
      object.Add<KRV_WeaponSelect>().Weapon = axe;
    });
  }
  RunSeconds(0.5f);
  // The defence comes off before the multiplier: (10 - 4) * 2 = 12, which leaves 88. The other way
  // round, 10 * 2 - 4 = 16 would leave 84. It also shows that one fall hurts once.
  EXPECT_EQ(health.HealthAi(), 88);
  EXPECT_THAT(journal, ElementsAre("post struck"));
}

}  // namespace
